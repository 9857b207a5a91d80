// The layouts of an X11 keyboard: the groups of its XKB map.
#pragma once

// Gives the editor layer the keyboard of the X server that Qt has connected to.
void InstallXkbKeyboard();
