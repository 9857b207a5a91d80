/*
 * Shows a top-level window of the window layer as a widget of the desktop and carries changes both
 * ways. Update and Present bring title, menu, place and state to the widget; what the user does
 * arrives in event, which queues it and lets the action look at the window again when it runs. The
 * place last agreed on, in rect_, tells a change by the user from one by code. The menu bar lies
 * above the window's own area, so its height is added on the way out and taken off on the way
 * back.
 */
#include "Platform/Qt/Frame.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

#include "Platform/Qt/ActionQueue.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Qt/DesktopPlace.h"
#include "Platform/Qt/Menus.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/MessageLoop.h"

namespace view {
namespace {

bool IsFrameless(const CWnd& window) {
    return window.HasStyle(WS_POPUP) && !window.HasStyle(WS_CAPTION);
}

Qt::WindowFlags FlagsFor(const CWnd& window) {
    if (!IsFrameless(window)) return window.GetOwner() ? kDialogFrame : Qt::Window;
    Qt::WindowFlags flags = Qt::ToolTip | Qt::FramelessWindowHint;
    return flags.setFlag(Qt::WindowTransparentForInput, (window.GetExStyle() & WS_EX_TRANSPARENT) != 0);
}

}  // namespace

Frame::Frame(const CWnd& window) : QWidget(nullptr, FlagsFor(window)), window_(window.GetSafeHwnd()) {
    // Which window is active is decided by the window layer, not by showing.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

int Frame::MenuHeight() const {
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

QRect Frame::ClientRect() const {
    return {QPoint(0, MenuHeight()), ToQt(rect_.Size())};
}

void Frame::UpdateMenuBar(const CWnd& window) {
    const CMenu* menu = window.GetMenu();
    if (!menu || menu->Items().empty()) {
        // The pointer is cleared along with the bar, so MenuHeight gives 0 from here on.
        delete std::exchange(menuBar_, nullptr);
        return;
    }
    if (!menuBar_) {
        menuBar_ = new MenuBar(window_, this);
        // A child added to a parent that is already visible stays hidden until it is shown.
        menuBar_->show();
    }
    menuBar_->Update(*menu);
    menuBar_->setEnabled(!window.IsWindowVisible() || AcceptsInput(window));
    menuBar_->setGeometry(0, 0, window.GetClientRect().Width(), MenuHeight());
}

void Frame::Update(const CWnd& window) {
    setWindowTitle(ToQt(window.GetWindowText()));
    UpdateMenuBar(window);

    const CRect rect = window.GetWindowRect();
    // A menu that comes or goes moves the frame's top though the window's rectangle is the same.
    // The first call always gets through, as placedMenuHeight_ starts at -1.
    if (rect == rect_ && MenuHeight() == placedMenuHeight_) return;
    rect_ = rect;
    placedMenuHeight_ = MenuHeight();
    // With a menu 25 high, a window whose top is at 100 gets a frame that starts at 75 and is 25
    // higher.
    const QRect placed = ToQt(rect).adjusted(0, -MenuHeight(), 0, 0);
    if (window.HasStyle(WS_THICKFRAME)) {
        // The limits come before setGeometry, which keeps to them; a minimum above the placed size
        // would make the frame larger than the window. Lifting the maximum undoes an earlier fixed
        // size.
        setMinimumSize((ToQt(window.GetMinimumSize()) + QSize(0, MenuHeight())).boundedTo(placed.size()));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(placed.size());
    }
    setGeometry(placed);
}

void Frame::Present(const CWnd& window, Frame* owner) {
    if (!isVisible()) {
        // The native window must exist before its place can be watched or an owner set on its
        // handle.
        create();
        KeepPlaceTrue(*this);
        if (owner) windowHandle()->setTransientParent(owner->windowHandle());
        show();
        // The toolkit loses the empty input shape of a window that lets the mouse through when it maps the window, and
        // the click would end in the window instead of what lies beneath: it is set again each time.
        if (windowFlags() & Qt::WindowTransparentForInput) {
            // Setting a flag that is already set does nothing, so it is cleared first.
            windowHandle()->setFlag(Qt::WindowTransparentForInput, false);
            windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
        }
    }
    if (std::exchange(minimised_, window.IsIconic()) != window.IsIconic()) {
        setWindowState(windowState().setFlag(Qt::WindowMinimized, minimised_));
    }
}

// A change made by code in the meantime wins, and the desktop's report of an older size is not taken for the user's.
void Frame::FollowUser() {
    CWnd* window = window_.Get();
    if (!window || window->GetWindowRect() != rect_ || isMinimized()) return;
    CRect rect = FromQt(geometry().adjusted(0, MenuHeight(), 0, 0));
    // A window without a sizing border follows the user's move only; its size stays.
    if (!window->HasStyle(WS_THICKFRAME)) rect = {rect.TopLeft(), rect_.Size()};
    // The new place is noted before the window moves, so an Update that follows finds nothing to
    // do.
    if (std::exchange(rect_, rect) != rect) window->MoveWindow(rect);
}

bool Frame::event(QEvent* event) {
    // The queued actions may run after the frame or its window is gone, so they hold handles that
    // can be tested.
    const QPointer<Frame> self = this;
    const HWND window = window_;
    switch (event->type()) {
        case QEvent::Close:
            // The widget never closes by itself: the window gets WM_CLOSE and decides.
            event->ignore();
            QueueAction([window] {
                if (window && AcceptsInput(*window.Get())) DeliverMessage({window, WM_CLOSE});
            });
            return true;
        case QEvent::Move:
        case QEvent::Resize:
            if (event->spontaneous()) {
                QueueAction([self] {
                    if (self) self->FollowUser();
                });
            }
            break;
        case QEvent::WindowStateChange:
            // Present clears minimised_ before it restores the frame, so only a restore from the
            // desktop gets here.
            if (minimised_ && !isMinimized()) {
                QueueAction([window] {
                    if (window) window.Get()->ShowWindow(SW_SHOWNORMAL);
                });
            }
            break;
        default: break;
    }
    return QWidget::event(event);
}

}  // namespace view
