#include "Platform/Qt/Cursors.h"

#include <QCursor>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Platform/Qt/Convert.h"
#include "Platform/Windows/Wnd.h"

namespace view {
namespace {

// Marks a widget whose cursor came from its window, so that only such a cursor is taken back.
constexpr const char* kOwnCursor = "quorinOwnCursor";

QCursor ToQCursor(const Cursor& cursor, size_t frame) {
    return QCursor(QPixmap::fromImage(ToQt(cursor.frames[frame].picture)), cursor.hotSpot.x, cursor.hotSpot.y);
}

// The one widget under the mouse whose cursor moves on by itself.
class CursorAnimation {
public:
    CursorAnimation() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
    }

    void Show(QWidget& widget, HCURSOR cursor) {
        if (widget_ == &widget && cursor_ == cursor) return;
        widget_ = &widget;
        cursor_ = std::move(cursor);
        frame_ = 0;
        widget.setCursor(ToQCursor(*cursor_, frame_));
        widget.setProperty(kOwnCursor, true);
        Schedule();
    }

    void Forget(const QWidget& widget) {
        if (widget_ != &widget) return;
        timer_.stop();
        widget_ = nullptr;
        cursor_ = nullptr;
    }

private:
    void Schedule() {
        if (cursor_->frames.size() < 2) return timer_.stop();
        timer_.start(cursor_->frames[frame_].duration);
    }

    void Step() {
        // The frames stop where the mouse left; the next move over the widget starts them again.
        if (!widget_ || !widget_->underMouse()) {
            widget_ = nullptr;
            cursor_ = nullptr;
            return;
        }
        frame_ = (frame_ + 1) % cursor_->frames.size();
        widget_->setCursor(ToQCursor(*cursor_, frame_));
        Schedule();
    }

    QPointer<QWidget> widget_;
    HCURSOR cursor_;
    size_t frame_ = 0;
    QTimer timer_;
};

// Never destroyed: its timer must not outlive the application object in a destructor at exit.
CursorAnimation& Animation() {
    static auto* animation = new CursorAnimation;
    return *animation;
}

}  // namespace

void ShowCursorOf(const CWnd& window, QWidget& widget) {
    HCURSOR cursor = window.GetCursor();
    if (cursor && !cursor->frames.empty()) return Animation().Show(widget, std::move(cursor));
    Animation().Forget(widget);
    if (widget.property(kOwnCursor).toBool()) {
        widget.unsetCursor();
        widget.setProperty(kOwnCursor, false);
    }
}

}  // namespace view
