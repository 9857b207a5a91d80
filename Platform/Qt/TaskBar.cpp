#include "Platform/Qt/TaskBar.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <memory>
#include <string_view>

#include "Platform/Qt/DesktopFocus.h"

namespace view {
namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Owned<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    if (property == XCB_ATOM_NONE) return {nullptr, &std::free};
    return {xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 64), nullptr),
            &std::free};
}

bool HasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply = Property(connection, window, property);
    return reply && reply->type != XCB_ATOM_NONE;
}

// The program's window that a window manager's frame holds: the one it has given a state, at most a few levels down.
xcb_window_t ClientIn(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state, int depth = 3) {
    if (HasProperty(connection, window, state)) return window;
    if (depth == 0) return XCB_NONE;
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree) return XCB_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int index = xcb_query_tree_children_length(tree.get()) - 1; index >= 0; --index)  // the topmost first
        if (const xcb_window_t client = ClientIn(connection, children[index], state, depth - 1)) return client;
    return XCB_NONE;
}

// A panel says that it is a dock, or keeps a strip of the screen for itself.
bool IsPanel(xcb_connection_t* connection, xcb_window_t client) {
    const auto type = Property(connection, client, Atom(connection, "_NET_WM_WINDOW_TYPE"));
    const xcb_atom_t dock = Atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    if (type && type->type == XCB_ATOM_ATOM && type->format == 32) {
        const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get()));
        for (int index = 0; index < xcb_get_property_value_length(type.get()) / 4; ++index)
            if (types[index] == dock) return true;
    }
    return HasProperty(connection, client, Atom(connection, "_NET_WM_STRUT_PARTIAL")) ||
           HasProperty(connection, client, Atom(connection, "_NET_WM_STRUT"));
}

// Long enough for a switch of windows by the keyboard, from its first key to the window it ends on.
constexpr std::chrono::seconds kSwitchTime{3};

// The keyboard leaves a window for a grab as a window manager starts to switch windows by the keyboard; a click on
// its task bar takes the pointer alone.
class KeyboardGrabs : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_FOCUS_OUT) return false;
        const auto* focus = static_cast<const xcb_focus_out_event_t*>(message);
        if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_WHILE_GRABBED)
            lastGrab_ = std::chrono::steady_clock::now();
        return false;
    }

    bool IsRecent() const { return lastGrab_ && std::chrono::steady_clock::now() - *lastGrab_ < kSwitchTime; }

private:
    std::optional<std::chrono::steady_clock::time_point> lastGrab_;
};

KeyboardGrabs* grabs = nullptr;

// Caps Lock and Num Lock change nothing of what a click means.
bool IsPointerOnTaskBar() {
    xcb_connection_t* connection = DesktopConnection();
    if (!connection) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const Owned<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &std::free);
    constexpr uint16_t kModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
    if (!pointer || !pointer->same_screen || pointer->child == XCB_NONE || (pointer->mask & kModifiers) != 0)
        return false;
    const xcb_window_t client = ClientIn(connection, pointer->child, Atom(connection, "WM_STATE"));
    if (!client) return true;  // the window manager's own bar
    return !QWidget::find(client) && IsPanel(connection, client);
}

}  // namespace

bool IsTaskBarClick() {
    return !(grabs && grabs->IsRecent()) && IsPointerOnTaskBar();
}

void WatchKeyboardGrabs() {
    if (grabs || !DesktopConnection()) return;
    grabs = new KeyboardGrabs;  // as long as the application
    QCoreApplication::instance()->installNativeEventFilter(grabs);
}

}  // namespace view
