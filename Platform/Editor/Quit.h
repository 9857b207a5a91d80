// The end of a session. The main window's close, the menu's «Выход» and the commands QUIT and EXIT all come here.
#pragma once

// Asks about each changed drawing while it is on the screen, the one in front first, and then takes the windows off
// the screen, which ends the input and cancels whatever still waits. False when the user goes on working.
bool gcedQuit();
// The user has quit: the host ends.
bool gcedHasQuit();
