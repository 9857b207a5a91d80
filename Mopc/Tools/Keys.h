// Edits the keyboard settings. They are only stored: the host has no keyboard layouts to switch.
#pragma once

namespace mopc {

// Reads the list of excluded commands from the user's file, as the module does when it is loaded, and keeps it
// upper-cased between single blanks, so that " NAME " can be looked for in it.
void LoadExcludedCommands();

void keys_qn();

}  // namespace mopc
