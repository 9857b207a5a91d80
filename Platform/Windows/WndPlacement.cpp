// Showing, enabling, moving and focusing a window.
#include <algorithm>

#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/WindowRecord.h"

namespace {

// The window can no longer take input, so it gives up the capture, the focus and the activation.
void Withdraw(HWND handle) {
    const DesktopState& desktop = Desktop();
    const auto contains = [handle](HWND other) {
        const WindowRecord* window = WindowRecord::Find(handle);
        return window && window->Contains(WindowRecord::Find(other));
    };
    if (contains(desktop.capture)) CWnd::ReleaseCapture();
    if (desktop.active == handle) {
        ActivateNextWindow();
    } else if (contains(desktop.focus)) {
        const WindowRecord* parent = WindowRecord::Find(handle)->parent;
        MoveFocus(parent ? parent->handle : HWND());
    }
}

void ChangeCapture(HWND next) {
    const HWND previous = std::exchange(Desktop().capture, next);
    if (previous != next) SendTo(previous, WM_CAPTURECHANGED);
}

}  // namespace

void CWnd::ShowWindow(ShowCommand command) {
    if (!window_ || window_->neverShown) return;
    const HWND handle = window_->handle;
    const bool show = command != SW_HIDE;
    const bool changes = show != HasStyle(WS_VISIBLE);
    if (changes) SendMessage(WM_SHOWWINDOW, show);
    if (!handle) return;

    ModifyStyle(WS_VISIBLE, show ? UINT{WS_VISIBLE} : 0);
    if (CWnd* parent = GetParent(); changes && parent) parent->OnChildShown(*this);
    const bool isTopLevel = !window_->parent;
    if (isTopLevel && command == SW_SHOWMINIMIZED) ModifyStyle(0, WS_MINIMIZE);
    if (command == SW_SHOWNORMAL) ModifyStyle(WS_MINIMIZE, 0);

    if (!show || IsIconic()) {
        Withdraw(handle);
    } else if (isTopLevel && command != SW_SHOWNOACTIVATE) {
        SetActiveWindow(*this);
    }
}

bool CWnd::IsWindowVisible() const {
    for (const WindowRecord* window = window_; window; window = window->parent) {
        if (!(window->style & WS_VISIBLE)) return false;
    }
    return IsWindow();
}

void CWnd::EnableWindow(bool enable) {
    if (!window_ || enable == IsWindowEnabled()) return;
    const HWND handle = window_->handle;
    ModifyStyle(WS_DISABLED, enable ? 0 : UINT{WS_DISABLED});
    if (!enable && window_->parent) Withdraw(handle);
    SendTo(handle, WM_ENABLE, enable);
}

bool CWnd::IsWindowEnabled() const {
    return window_ && !HasStyle(WS_DISABLED);
}

CRect CWnd::GetWindowRect() const {
    return ClientToScreen(GetClientRect());
}

CRect CWnd::GetRectInParent() const {
    return window_ ? window_->rect : CRect();
}

CRect CWnd::GetClientRect() const {
    return {CPoint(), GetRectInParent().Size()};
}

CPoint CWnd::ClientToScreen(CPoint point) const {
    for (const WindowRecord* window = window_; window; window = window->parent) point = point + window->rect.TopLeft();
    return point;
}

CPoint CWnd::ScreenToClient(CPoint point) const {
    return point - ClientToScreen(CPoint());
}

void CWnd::MoveWindow(const CRect& rectInParent) {
    if (!window_) return;
    const HWND handle = window_->handle;
    const CRect next(rectInParent.TopLeft(), {std::max(rectInParent.Width(), 0), std::max(rectInParent.Height(), 0)});
    const CRect previous = std::exchange(window_->rect, next);
    const bool resized = next.Size() != previous.Size();
    if (resized) Invalidate();
    if (next.TopLeft() != previous.TopLeft()) SendTo(handle, WM_MOVE);
    if (resized) SendTo(handle, WM_SIZE, 0, PackPoint({next.Width(), next.Height()}));
}

void CWnd::CenterWindow() {
    if (!window_ || window_->parent) return;
    const CWnd* owner = GetOwner();
    const CPoint center = (owner && owner->IsWindowVisible() ? owner->GetWindowRect() : GetScreenRect()).CenterPoint();
    const CSize size = window_->rect.Size();
    MoveWindow(FitOnScreen({center - CPoint{size.cx / 2, size.cy / 2}, size}));
}

void CWnd::SetFocus() {
    if (!IsWindowEnabled() || window_->destroying) return;
    const HWND handle = window_->handle;
    WindowRecord& topLevel = window_->TopLevel();
    topLevel.lastFocus = handle;
    if (!topLevel.CanActivate()) return;
    if (Desktop().active == topLevel.handle) {
        MoveFocus(handle);
    } else {
        SetActiveWindow(*topLevel.object);
    }
}

bool CWnd::HasFocus() const {
    return window_ && Desktop().focus == window_->handle;
}

CWnd* CWnd::GetFocus() {
    return Desktop().focus.Get();
}

void CWnd::SetCapture() {
    if (window_) ChangeCapture(window_->handle);
}

bool CWnd::HasCapture() const {
    return window_ && Desktop().capture == window_->handle;
}

CWnd* CWnd::GetCapture() {
    return Desktop().capture.Get();
}

void CWnd::ReleaseCapture() {
    ChangeCapture(HWND());
}
