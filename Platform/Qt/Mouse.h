// Turns Qt's mouse events into queued window messages.
#pragma once

#include "Platform/Qt/Mirrors/Mirror.h"

namespace view {

// `event` is on its way to `widget`, which is the mirror of `window` or a part of it. True if the widget must not get
// it: the window takes it as a message, or cannot be reached now. Events other than the mouse's are left alone.
bool InterceptMouse(const Mirror& mirror, CWnd& window, QWidget& widget, QEvent& event);

}  // namespace view
