// Where a window stands, as the X server has it.
//
// The toolkit learns where its windows are from the window manager's reports. A window manager that reports a modal
// dialog, as it maps it, a title bar lower than it put it, leaves the toolkit believing so until the window moves:
// every menu and list that the dialog opens then drops that much below where it belongs, and the dialog takes clicks
// for the places under them.
#pragma once

class QWidget;

namespace view {

// Each time the top-level widget comes on the screen, the toolkit's idea of its place is checked against the server's
// and, where they differ, the window manager is asked to report it again.
void KeepPlaceTrue(QWidget& window);

}  // namespace view
