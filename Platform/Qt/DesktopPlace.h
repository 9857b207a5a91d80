// Where a window stands, as the X server has it.
//
// The toolkit learns where its windows are from the window manager's reports, and takes a window to stand where it
// asked for it until a report says otherwise. Window managers are not all so careful: one reports a modal dialog, as
// it maps it, a title bar lower than it put it; another lets a request to move a window that it has only just mapped
// go without a word. The toolkit then believes the window to be elsewhere: the menus and lists that it opens drop
// beside their place, and the window layer takes the clicks for the controls of another place.
#pragma once

class QWidget;

namespace view {

// Whenever the top-level widget has come on the screen, the program has moved it or the window manager has reported
// it, the toolkit's idea of its place is checked against the server's. Where they differ after a move of the
// program's, the window manager is asked again for that place; otherwise for the place where the window stands. It
// answers with a report, which the toolkit believes, and the window layer follows.
void KeepPlaceTrue(QWidget& window);

}  // namespace view
