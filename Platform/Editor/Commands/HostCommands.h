// The host's own commands: files, view, drawing, editing, blocks and upkeep.
#pragma once

// Adds them all to the command stack; called once at start-up.
void RegisterHostCommands();
