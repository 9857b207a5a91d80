#include "Platform/Qt/QtInput.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include "Platform/Qt/ActionQueue.h"
#include "Platform/Qt/Keys.h"
#include "Platform/Qt/Mouse.h"
#include "Platform/Qt/Screen.h"
#include "Platform/Qt/TaskBar.h"
#include "Platform/Qt/Toolkit.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"

namespace view {
namespace {

// Qt's own menus and dialogs keep their keys. The open list of a combo box does not: it is part of its control.
bool IsKeyForWindows(const QWidget& receiver) {
    const QWidget* top = receiver.window();
    if (qobject_cast<const QComboBox*>(top->parentWidget())) top = top->parentWidget()->window();
    return dynamic_cast<const Frame*>(top) != nullptr;
}

// What holds the input away from the other windows: a modal dialog, a question or a menu, the innermost.
struct Blocker {
    HWND dialog;
    const Question* question = nullptr;
    const PopupMenu* menu = nullptr;

    bool operator==(const Blocker&) const = default;
};

Blocker CurrentBlocker() {
    const CWnd* dialog = GetBlockingDialog();
    return {dialog ? dialog->GetSafeHwnd() : HWND(), GetOpenQuestion(), GetOpenMenu()};
}

HWND KeyboardTarget() {
    const CWnd* target = CWnd::GetFocus() ? CWnd::GetFocus() : GetActiveWindow();
    return target ? target->GetSafeHwnd() : HWND();
}

class DesktopInput : public InputSource, private QObject {
public:
    DesktopInput() {
        timeout_.setSingleShot(true);
        timeout_.setTimerType(Qt::PreciseTimer);
        qApp->installEventFilter(this);
        WatchKeyboardGrabs();
    }

    ~DesktopInput() override {
        qApp->removeEventFilter(this);
        DropQueuedActions();
    }

    bool DeliverNext(std::optional<std::chrono::milliseconds> timeout) override {
        if (!HasQueuedActions()) {
            screen_.Update();
            if (screen_.IsBlank()) return false;
            TellWindowUnderPointer();
            if (!HasQueuedActions()) WaitForEvents(timeout);
        }
        RunNextAction();
        return true;
    }

    void Wake() override { QAbstractEventDispatcher::instance(qApp->thread())->wakeUp(); }

    void Refresh() override {
        screen_.Update();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Wake();  // or the input that was held back would wait for more to follow it
    }

    void OnQuestion(const Question& question) override { screen_.Show(question); }
    void OnPopupMenu(const PopupMenu& popup) override { screen_.Show(popup); }

    // A key that types reaches the widget with its WM_CHAR, any other with its WM_KEYDOWN.
    bool PassKeyToWidget(CWnd& control, const MSG& message) override {
        Mirror* mirror = screen_.FindMirror(control.GetSafeHwnd());
        if (!stroke_ || !mirror) return false;
        const KeyStroke stroke = *stroke_;
        const bool isCharacter = message.message == WM_CHAR;
        if (!isCharacter && message.wParam != stroke.key) return false;
        if (!isCharacter && stroke.Character() != 0) return true;

        const QString text = isCharacter ? QString(QChar(static_cast<char16_t>(message.wParam))) : QString();
        QKeyEvent event(QEvent::KeyPress, stroke.qtKey, stroke.modifiers, text);
        bool taken = false;
        RunWithItsActions([&] {
            const QScopedValueRollback passing(passingKey_, true);
            mirror->Update(control);
            taken = mirror->TakeKey(event);
        });
        return taken;
    }

private:
    void WaitForEvents(std::optional<std::chrono::milliseconds> timeout) {
        if (timeout) timeout_.start(*timeout);
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        timeout_.stop();
        // Qt does this only in an event loop of its own.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // While a dialog, a question or a menu holds the input, the windows it blocks drop the pointer's moves, and nothing
    // moves the pointer for them when it goes: the drawing's cross would stay where the pointer was until the mouse
    // moves. So, as the system does, once what holds the input has changed the window under the pointer gets a move
    // there. One that is still blocked drops it; outside our windows nothing is sent.
    void TellWindowUnderPointer() {
        const Blocker blocker = CurrentBlocker();
        if (std::exchange(blocker_, blocker) == blocker) return;
        // An open menu takes the pointer's moves itself, and a button held down is still on its way to the window
        // that took its press.
        if (blocker.menu || QApplication::mouseButtons() != Qt::NoButton) return;
        const QPoint pointer = QCursor::pos();
        QWidget* widget = QApplication::widgetAt(pointer);
        const HWND window = widget ? Mirror::WindowOf(widget) : HWND();
        const Mirror* mirror = window ? screen_.FindMirror(window) : nullptr;
        if (!mirror) return;
        QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(QPointF(pointer)), QPointF(pointer), Qt::NoButton,
                         QApplication::mouseButtons(), QApplication::queryKeyboardModifiers());
        InterceptMouse(*mirror, *window.Get(), *widget, move);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!receiver->isWidgetType()) return false;
        auto& widget = static_cast<QWidget&>(*receiver);
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: return InterceptKey(widget, static_cast<QKeyEvent&>(*event));
            case QEvent::ShortcutOverride:  // an open combo box would act on Enter already here
                return IsKeyForWindows(widget);
            case QEvent::WindowActivate:
            case QEvent::WindowDeactivate: QueueActivation(widget); return false;
            case QEvent::WindowStateChange: screen_.OnWindowStateChange(widget); return false;
            default: break;
        }
        if (!event->isInputEvent() && event->type() != QEvent::Leave && event->type() != QEvent::ToolTip) return false;
        const HWND window = Mirror::WindowOf(&widget);
        const Mirror* mirror = window ? screen_.FindMirror(window) : nullptr;
        return mirror && InterceptMouse(*mirror, *window.Get(), widget, *event);
    }

    void QueueActivation(QWidget& widget) {
        if (!widget.isWindow()) return;  // its children hear of it too
        // The keyboard goes from one of our windows straight to the next, or comes from another program's.
        QPointer<QWidget> handedFrom;
        if (widget.isActiveWindow()) {
            handedFrom = std::exchange(keyboardWindow_, &widget);
        } else if (!QApplication::activeWindow()) {
            keyboardWindow_ = nullptr;
        }
        const QPointer frame = dynamic_cast<Frame*>(&widget);
        if (!frame) return;
        if (frame->isActiveWindow()) screen_.OnFrameActivation(*frame);
        QueueAction([this, frame, handedFrom] {
            // A key released in another program's window is never reported.
            if (!QApplication::activeWindow()) SetModifierKeys({});
            if (frame) screen_.OnFrameActivated(*frame, handedFrom);
        });
    }

    // Keys go to the window that has the focus when their turn comes, so typing ahead of a dialog is not lost.
    bool InterceptKey(const QWidget& receiver, const QKeyEvent& event) {
        if (passingKey_ || !IsKeyForWindows(receiver)) return false;
        if (event.type() == QEvent::KeyPress) {
            QueueAction([this, stroke = KeyStroke(event)] { Press(stroke); });
        } else if (!event.isAutoRepeat()) {
            QueueAction([this, stroke = KeyStroke(event)] { Release(stroke); });
        }
        return true;
    }

    void Press(const KeyStroke& stroke) {
        SetModifierKeys(stroke.modifiers);
        const QScopedValueRollback current(stroke_, &stroke);
        const HWND target = KeyboardTarget();
        lastPressedIn_ = target;
        const UINT message = stroke.modifiers.testFlag(Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        if (stroke.key != 0 && !DeliverMessage({target, message, stroke.key})) return;
        // A key that has moved the focus, as a blank on a button may, has done its work.
        if (stroke.Character() != 0 && KeyboardTarget() == target)
            DeliverMessage({target, WM_CHAR, static_cast<WPARAM>(stroke.Character())});
    }

    // A key that closed a dialog is not released into the window behind it.
    void Release(const KeyStroke& stroke) {
        SetModifierKeys(stroke.modifiers);
        if (stroke.key != 0 && KeyboardTarget() == lastPressedIn_)
            DeliverMessage({KeyboardTarget(), WM_KEYUP, stroke.key});
    }

    Screen screen_;
    QTimer timeout_;
    const KeyStroke* stroke_ = nullptr;  // the key being delivered
    HWND lastPressedIn_;
    bool passingKey_ = false;
    Blocker blocker_;  // as the window under the pointer was last told
    QPointer<QWidget> keyboardWindow_;  // the toolkit's active window, as its activations have told
};

}  // namespace
}  // namespace view

std::unique_ptr<InputSource> CreateQtInput() {
    EnsureToolkit();
    return std::make_unique<view::DesktopInput>();
}
