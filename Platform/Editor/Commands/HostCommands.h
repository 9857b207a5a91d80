// The host's own commands: files, view, drawing, editing, blocks and upkeep.
#pragma once

#include <string>

// Adds them all to the command stack; called once at start-up.
void RegisterHostCommands();

namespace commands {
// What SETVAR does once it has the name; typing a variable's name at the command line does the same.
void ChangeVariable(const std::wstring& name);
}  // namespace commands
