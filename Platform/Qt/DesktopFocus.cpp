/*
 * Talks to the X server directly over Qt's own connection, to learn or change what Qt may have
 * wrong. Each public function starts from DesktopConnection and, without an X server, does nothing
 * or returns its default answer. Questions wait for the server's reply, which the caller owns and
 * releases with std::free; changes are only buffered until xcb_flush sends them.
 */
#include "Platform/Qt/DesktopFocus.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace view {
namespace {

bool IsRoot(xcb_connection_t* connection, xcb_window_t window) {
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens))
        if (screens.data->root == window) return true;
    return false;
}

}  // namespace

xcb_connection_t* DesktopConnection() {
    // There is no application object before Qt starts, and no X11 interface when Qt runs on
    // another platform.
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
    // Here no window holds the keyboard: the answer is known, but it names no window and does not
    // say elsewhere.
    if (reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT || IsRoot(connection, reply->focus))
        return focus;
    // Finds only widgets of this process, so any other window id counts as elsewhere. The focus
    // may be on a native child, hence the step up to its top-level widget.
    const QWidget* widget = QWidget::find(reply->focus);
    focus.window = widget ? widget->window() : nullptr;
    focus.elsewhere = !widget;
    return focus;
}

bool IsPointerButtonDown() {
    xcb_connection_t* connection = DesktopConnection();
    if (!connection) return false;
    // The button state is the same whichever window is asked about, so the first screen's root
    // will do.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &std::free);
    // X reports wheel steps as buttons 4 and 5, which are left out.
    constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
    return reply && (reply->mask & kButtons) != 0;
}

// The server's own time wins over the time of any earlier change, which a window manager's request may carry.
void GiveDesktopFocus(const QWidget& window) {
    xcb_connection_t* connection = DesktopConnection();
    // The server refuses the focus to a window that is not viewable. internalWinId, unlike winId,
    // does not create a native window just by being asked.
    if (!connection || !window.isVisible() || !window.internalWinId()) return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window.internalWinId(), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

// A window once mapped has its state changed by a request to the window manager, which takes it up after the window
// itself, however late it comes to that.
void DeclareNotModal(const QWidget& window) {
    xcb_connection_t* connection = DesktopConnection();
    if (!connection || !window.internalWinId()) return;
    // Gives the server's number for a name, creating it if need be, or XCB_ATOM_NONE when no reply
    // comes.
    const auto atom = [connection](std::string_view name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    const xcb_atom_t state = atom("_NET_WM_STATE"), modal = atom("_NET_WM_STATE_MODAL");
    // Before the window manager has taken the window up, it reads the property.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> states(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window.internalWinId(), state, XCB_ATOM_ATOM, 0, 32), nullptr),
        &std::free);
    // A property that is not set comes back with format 0, and then there is nothing to rewrite.
    if (states && states->format == 32) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
        // The length is in bytes and an atom takes four, so 8 bytes hold two atoms. The other
        // states are written back unchanged.
        std::vector<xcb_atom_t> kept(first, first + xcb_get_property_value_length(states.get()) / 4);
        std::erase(kept, modal);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window.internalWinId(), state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(kept.size()), kept.data());
    }
    constexpr uint32_t kRemove = 0, kFromAnApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window.internalWinId();
    message.type = state;
    // data32[2], the place for a second state, stays zero from the initialization, so only the
    // modal state is removed.
    message.data.data32[0] = kRemove;
    message.data.data32[1] = modal;
    message.data.data32[3] = kFromAnApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Sent to the root, where the window manager listens with these masks; the message itself
    // names the window concerned.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

}  // namespace view
