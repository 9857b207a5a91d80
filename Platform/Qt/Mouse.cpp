/*
 * Turns Qt's mouse events into window messages in two stages. While Qt is dispatching,
 * InterceptMouse copies the event into a MouseInput, queues it and decides at once whether the
 * widget may have the event too. Deliver runs later from the queue, moves focus and activation for
 * a press, and sends the message. The window may close or be blocked between the two, so the input
 * carries a handle, which is looked up again on delivery.
 */
#include "Platform/Qt/Mouse.h"

#include <QMouseEvent>
#include <QToolTip>

#include "Platform/Qt/ActionQueue.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Qt/Cursors.h"
#include "Platform/Qt/Keys.h"
#include "Platform/Windows/Controls/HeaderCtrl.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/MessageLoop.h"

namespace view {
namespace {

// Gives 0 for other buttons, such as the side ones, and the caller then queues nothing. Only the
// left button has a double-click message; a second quick right click arrives as another
// WM_RBUTTONDOWN.
UINT MessageFor(const QSinglePointEvent& event) {
    if (event.type() == QEvent::MouseMove) return WM_MOUSEMOVE;
    if (event.type() == QEvent::Wheel) return WM_MOUSEWHEEL;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    switch (event.button()) {
        case Qt::LeftButton:
            return released                                      ? WM_LBUTTONUP
                   : event.type() == QEvent::MouseButtonDblClick ? WM_LBUTTONDBLCLK
                                                                 : WM_LBUTTONDOWN;
        case Qt::RightButton: return released ? WM_RBUTTONUP : WM_RBUTTONDOWN;
        case Qt::MiddleButton: return released ? WM_MBUTTONUP : WM_MBUTTONDOWN;
        default: return 0;
    }
}

struct MouseInput {
    HWND window;
    UINT message = 0;
    CPoint screenPoint;
    int wheelDelta = 0;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    // Copied from TakesMouse when the event arrives, since the mirror may be gone by delivery.
    bool widgetActs = false;

    bool IsPress() const {
        return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN ||
               message == WM_MBUTTONDOWN;
    }
};

// A stock control acts on the left button through its widget, and an edit has the widget's context menu.
bool ReachesWindow(const MouseInput& input, const CWnd& window) {
    // For a widget that acts itself, moves still reach the window. A right click on a stock button
    // does too, but a left click or a turn of the wheel does not.
    if (!input.widgetActs || input.message == WM_MOUSEMOVE) return true;
    const bool isText = window.Kind() == WindowKind::Edit || window.Kind() == WindowKind::ComboBox ||
                        window.Kind() == WindowKind::RichEdit;
    return !isText && (input.message == WM_RBUTTONDOWN || input.message == WM_RBUTTONUP);
}

void Deliver(const MouseInput& input) {
    // The desktop's state is set first, so that handlers run by the focus change, the activation
    // or the message find the pointer, buttons and keys as they were at this event.
    SetCursorPos(input.screenPoint);
    SetMouseButtons(input.buttons);
    SetModifierKeys(input.modifiers);

    if (CWnd* window = input.window.Get(); window && input.IsPress() && AcceptsInput(*window)) {
        const bool takesFocus = window->Kind() != WindowKind::Spin && window->Kind() != WindowKind::Progress;
        if (input.widgetActs && takesFocus) window->SetFocus();
        // Looked up again because the handlers run by SetFocus may have destroyed the window.
        CWnd* top = input.window ? input.window.Get()->GetTopLevel() : nullptr;
        if (top && top != GetActiveWindow() && !(top->GetExStyle() & WS_EX_NOACTIVATE)) SetActiveWindow(*top);
    }

    // A window that has captured the mouse gets the input instead of the one under the pointer,
    // unless the widget acts itself. The handle is read afresh, as activation may have closed the
    // window.
    const CWnd* target = CWnd::GetCapture() && !input.widgetActs ? CWnd::GetCapture() : input.window.Get();
    if (!target || !ReachesWindow(input, *target)) return;
    const UINT flags = GetMouseFlags();
    const WPARAM wParam =
        input.message == WM_MOUSEWHEEL ? PackCommand(input.wheelDelta, static_cast<int>(flags)) : flags;
    // The point is converted for the target, which under capture is not where the event came in.
    // With the target's client area at (300, 200), the screen point (310, 205) becomes (10, 5).
    DeliverMessage(
        {target->GetSafeHwnd(), input.message, wParam, PackPoint(target->ScreenToClient(input.screenPoint))});
}

// A part of the mirror, such as an inner viewport, has its own origin, so the point is first
// mapped to the mirror's widget. `widget` must be that widget or lie inside it.
CPoint InWindow(const Mirror& mirror, const QWidget& widget, QPoint point) {
    return FromQt(widget.mapTo(&mirror.Widget(), point));
}

bool InterceptButtonsAndMoves(const Mirror& mirror, CWnd& window, QWidget& widget, const QSinglePointEvent& event) {
    const CPoint point = InWindow(mirror, widget, event.position().toPoint());
    const MouseInput input{
        .window = window.GetSafeHwnd(),
        .message = MessageFor(event),
        .screenPoint = window.ClientToScreen(point),
        .wheelDelta = event.type() == QEvent::Wheel ? static_cast<const QWheelEvent&>(event).angleDelta().y() : 0,
        .buttons = event.buttons(),
        .modifiers = event.modifiers(),
        .widgetActs = mirror.TakesMouse()};

    if (input.message == WM_MOUSEMOVE) {
        // The cursor is set at once rather than from the queue, and for a header it depends on the
        // point, not only on the window.
        if (const auto* header = dynamic_cast<const CHeaderCtrl*>(&window)) {
            widget.setCursor(header->IsOnDivider(point) ? Qt::SplitHCursor : Qt::ArrowCursor);
        } else {
            ShowCursorOf(window, widget);
        }
        QueueLatestAction([input] { Deliver(input); });
    } else if (input.message != 0) {
        QueueAction([input] { Deliver(input); });
    }
    // A button that was pressed must come up again, whatever has opened since.
    return !input.widgetActs || (!AcceptsInput(window) && event.type() != QEvent::MouseButtonRelease);
}

// The pointer's place is read when the action runs, not when the pointer left.
void QueueLeave(HWND window) {
    QueueAction([window] {
        SetCursorPos(FromQt(QCursor::pos()));
        DeliverMessage({window, WM_MOUSELEAVE});
    });
}

void ShowToolTip(const Mirror& mirror, const CWnd& window, QWidget& widget, const QHelpEvent& event) {
    const QString text = ToQt(window.GetToolTipAt(InWindow(mirror, widget, event.pos())));
    // Qt may take text with a "<" for rich text and swallow the tags. Escaped, "<b>" is shown as
    // typed, and the pre style keeps the line breaks. An empty text hides the tip.
    const bool looksLikeMarkup = text.contains('<');
    QToolTip::showText(event.globalPos(), looksLikeMarkup ? "<p style='white-space:pre'>" + text.toHtmlEscaped() : text,
                       &widget);
}

}  // namespace

bool InterceptMouse(const Mirror& mirror, CWnd& window, QWidget& widget, QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return InterceptButtonsAndMoves(mirror, window, widget, static_cast<QSinglePointEvent&>(event));
        case QEvent::Leave:
            // Passing from the mirror's widget into one of its parts, or out of a part, makes
            // Leave events too; those of the parts are not reported.
            if (&widget == &mirror.Widget()) QueueLeave(window.GetSafeHwnd());
            return false;
        case QEvent::ContextMenu: return !AcceptsInput(window);
        // Returns true so that the widget does not handle the tip event as well.
        case QEvent::ToolTip: ShowToolTip(mirror, window, widget, static_cast<QHelpEvent&>(event)); return true;
        default: return false;
    }
}

}  // namespace view
