// The document bar: a strip at an edge of the main window with a tab for each open drawing, and the commands that keep
// versions of the drawing of its current tab. Those do nothing while there is no bar.
#pragma once

namespace options {

// Shows the bar if the settings ask for it.
void TryShowDocBar();
void RemoveDocBar();

// Keep a version of the file as it is; the second then closes the drawing.
void ver_qn();
void verc_qn();
// The same after saving the drawing.
void mkver_qn();
void mkverc_qn();

}  // namespace options
