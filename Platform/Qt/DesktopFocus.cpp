#include "Platform/Qt/DesktopFocus.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace view {
namespace {

bool IsRoot(xcb_connection_t* connection, xcb_window_t window) {
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens))
        if (screens.data->root == window) return true;
    return false;
}

}  // namespace

xcb_connection_t* DesktopConnection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

DesktopFocus GetDesktopFocus() {
    xcb_connection_t* connection = DesktopConnection();
    if (!connection) return {};
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!reply) return {};
    DesktopFocus focus{.known = true};
    if (reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT || IsRoot(connection, reply->focus))
        return focus;
    const QWidget* widget = QWidget::find(reply->focus);
    focus.window = widget ? widget->window() : nullptr;
    focus.elsewhere = !widget;
    return focus;
}

bool IsPointerButtonDown() {
    xcb_connection_t* connection = DesktopConnection();
    if (!connection) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &std::free);
    constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
    return reply && (reply->mask & kButtons) != 0;
}

// The server's own time wins over the time of any earlier change, which a window manager's request may carry.
void GiveDesktopFocus(const QWidget& window) {
    xcb_connection_t* connection = DesktopConnection();
    if (!connection || !window.isVisible() || !window.internalWinId()) return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window.internalWinId(), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

}  // namespace view
