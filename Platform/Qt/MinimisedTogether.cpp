#include "Platform/Qt/MinimisedTogether.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "Platform/Qt/ActionQueue.h"

namespace view {
namespace {

// Menus, tips and the frameless windows of the window layer have no state of their own on the desktop.
bool IsMinimisable(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && window.isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

bool AnyMinimised() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows,
                               [](const QWidget* window) { return IsMinimisable(*window) && window->isMinimized(); });
}

}  // namespace

// Windows that go while down, or come back unseen, leave nothing down behind them.
bool MinimisedTogether::IsDown() {
    if (down_ && !AnyMinimised()) down_ = false;
    return down_;
}

void MinimisedTogether::MinimiseAll() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (IsMinimisable(*window) && !window->isMinimized()) windows.emplace_back(window);
    // The one with the keyboard last: a window manager hands the keyboard from a window that goes down to another
    // that is still up, and the toolkit hands that of a window its dialog blocks on to the dialog, which would come
    // back for it.
    std::ranges::stable_partition(windows, [](const QPointer<QWidget>& window) { return !window->isActiveWindow(); });
    for (const QPointer<QWidget>& window : windows)
        if (window) window->showMinimized();
}

void MinimisedTogether::OnStateChange(const QWidget& window, const std::function<void()>& wentDown,
                                      std::function<void()> cameBack) {
    if (!IsMinimisable(window) || window.isMinimized() == IsDown()) return;
    down_ = window.isMinimized();
    if (down_) wentDown();
    // Once the window manager has done with the others what it would do.
    QueueAction([this, down = down_, cameBack = std::move(cameBack)] {
        if (down != down_) return;  // the user has been quicker
        std::vector<QPointer<QWidget>> others;
        for (QWidget* other : QApplication::topLevelWidgets())
            if (IsMinimisable(*other) && other->isMinimized() != down) others.emplace_back(other);
        for (const QPointer<QWidget>& other : others) {
            if (!other) continue;
            if (down) {
                other->showMinimized();
            } else {
                other->showNormal();
            }
        }
        if (!down) cameBack();
    });
}

}  // namespace view
