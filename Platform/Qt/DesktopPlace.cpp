#include "Platform/Qt/DesktopPlace.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>

#include "Platform/Qt/DesktopFocus.h"

namespace view {
namespace {

// The corner of the window's inside on the screen.
std::optional<QPoint> ServerPosition(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr),
        &std::free);
    if (!reply) return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

// Long enough for a window manager to have handled a request to move.
constexpr std::chrono::milliseconds kSettleTime{150};
// The server has the place before its report comes; while the user drags the window, the reports come closer.
constexpr std::chrono::milliseconds kReportTime{30};
// A window manager that keeps the window elsewhere and reports another place still is not asked for ever.
constexpr int kMaxRequests = 2;

class PlaceKeeper : public QObject {
public:
    static constexpr const char* kName = "placeKeeper";

    explicit PlaceKeeper(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(kName);
        check_.setSingleShot(true);
        check_.setInterval(kSettleTime);
        connect(&check_, &QTimer::timeout, this, &PlaceKeeper::Check);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shown = event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed();
        if (!correcting_ && (shown || (event->type() == QEvent::Move && watched == &window_))) {
            // The window manager's reports come as spontaneous moves, the program's own moves do not. After a report
            // the server knows best; after the program's move, the place that it asked for is what the toolkit
            // believes.
            repeatRequest_ = !shown && !event->spontaneous();
            if (shown || repeatRequest_) requests_ = 0;
            check_.start(shown ? std::chrono::milliseconds(0) : repeatRequest_ ? kSettleTime : kReportTime);
        }
        return false;
    }

private:
    // Asking for the place where the window already stands moves nothing; the window manager answers with a report
    // of it, and the toolkit takes the place at once.
    void Check() {
        xcb_connection_t* connection = DesktopConnection();
        const QWindow* handle = window_.windowHandle();
        if (!connection || !handle || !window_.isVisible() || window_.isMinimized() || !handle->isExposed()) return;
        const QPoint believed = window_.geometry().topLeft();
        const std::optional<QPoint> actual = ServerPosition(connection, window_.internalWinId());
        if (!actual || *actual == believed) {
            unsettled_.reset();
            return;
        }
        // A window manager that animates a window's coming back moves it through other places on the way: only a
        // place where the window stays counts.
        if (std::exchange(unsettled_, actual) != actual) {
            check_.start(kSettleTime);
            return;
        }
        unsettled_.reset();
        if (requests_++ >= kMaxRequests) return;
        if (repeatRequest_) {
            // The toolkit would take the request for one that it has already made.
            const uint32_t place[] = {uint32_t(believed.x()), uint32_t(believed.y())};
            xcb_configure_window(connection, window_.internalWinId(), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
            xcb_flush(connection);
        } else {
            const QScopedValueRollback correcting(correcting_, true);
            window_.windowHandle()->setPosition(*actual);
        }
        check_.start(kSettleTime);
    }

    QWidget& window_;
    QTimer check_;
    int requests_ = 0;
    std::optional<QPoint> unsettled_;  // where the server last had the window, elsewhere than believed
    bool repeatRequest_ = false;
    bool correcting_ = false;
};

}  // namespace

void KeepPlaceTrue(QWidget& window) {
    if (window.findChild<QObject*>(PlaceKeeper::kName, Qt::FindDirectChildrenOnly)) return;
    window.winId();  // makes the window of the server
    auto* keeper = new PlaceKeeper(window);
    window.installEventFilter(keeper);
    if (QWindow* handle = window.windowHandle()) handle->installEventFilter(keeper);
}

}  // namespace view
