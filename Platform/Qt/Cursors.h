// Shows the windows' own mouse pointers on their widgets, and steps through the frames of the animated ones.
#pragma once

class CWnd;
class QWidget;

namespace view {

// The mouse has moved over `widget`, the mirror of `window` or a part of it: it takes the window's cursor, or gets
// back the toolkit's own when the window has none.
void ShowCursorOf(const CWnd& window, QWidget& widget);

}  // namespace view
