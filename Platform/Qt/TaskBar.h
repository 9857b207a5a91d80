// The desktop's task bar, as far as the program can tell it is there.
//
// A task bar's button minimises its window when that window is active, and else activates it. The window manager's
// own task bar acts on the window directly, another asks the window manager to activate it; either way the program
// only learns that the window manager has handed a window the keyboard. Where the pointer stands then tells a click on
// the task bar from a click in the window or a key that switches windows.
#pragma once

namespace view {

// Whether the window manager has just handed the keyboard on for a click on a task bar: the pointer stands on one,
// on a window of the window manager's own that shows no program's window or on a panel at an edge of the screen, no
// key is held that changes what a click means, and no key has switched windows since a moment ago.
bool IsTaskBarClick();

// Keeps watch from now on over what takes the keyboard from the program's windows for a while: a window manager takes
// it all while a key switches windows.
void WatchKeyboardGrabs();

}  // namespace view
