#include "Platform/Qt/DesktopPlace.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>

namespace view {
namespace {

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The corner of the window's inside on the screen.
std::optional<QPoint> ServerPosition(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window.internalWinId()) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window.internalWinId(), root, 0, 0), nullptr),
        &std::free);
    if (!reply) return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

// Asking for the place where the window already stands moves nothing; the window manager answers with a report of
// it, which the toolkit believes.
void MatchServer(QWidget& window) {
    if (!window.isVisible() || window.isMinimized() || !window.windowHandle()->isExposed()) return;
    const std::optional<QPoint> actual = ServerPosition(window);
    if (actual && *actual != window.geometry().topLeft()) window.windowHandle()->setPosition(*actual);
}

class PlaceKeeper : public QObject {
public:
    static constexpr const char* kName = "placeKeeper";

    explicit PlaceKeeper(QWidget& window) : QObject(&window), window_(&window) { setObjectName(kName); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            QTimer::singleShot(0, this, [window = window_] {
                if (window) MatchServer(*window);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void KeepPlaceTrue(QWidget& window) {
    if (window.findChild<QObject*>(PlaceKeeper::kName, Qt::FindDirectChildrenOnly)) return;
    window.winId();  // makes the window of the server
    if (QWindow* handle = window.windowHandle()) handle->installEventFilter(new PlaceKeeper(window));
}

}  // namespace view
