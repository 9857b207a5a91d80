// A window manager on the display of the window tests. It changes what a user meets: a dialog that is minimised may
// take its owner with it, and a window is raised and given the keyboard only when the manager agrees.
#pragma once

// Starts one, unless the display already has one; it ends with this process.
void EnsureWindowManager();
