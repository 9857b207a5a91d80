// How messages reach the handlers of a window.
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/WindowRecord.h"

namespace {

template <class Parameter>
CWnd* WindowIn(Parameter parameter) {
    return HWND(static_cast<std::uint64_t>(parameter)).Get();
}

}  // namespace

void CWnd::SetTimer(int id, int milliseconds) {
    if (window_) StartTimer(window_->handle, id, milliseconds);
}

void CWnd::KillTimer(int id) {
    StopTimer(GetSafeHwnd(), id);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return window_ && window_->object ? window_->object->WindowProc(message, wParam, lParam) : 0;
}

void CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (window_) ::PostMessage({window_->handle, message, wParam, lParam});
}

void CWnd::NotifyParent(int code) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(WM_COMMAND, PackCommand(window_->id, code), static_cast<LPARAM>(window_->handle.Value()));
    }
}

LRESULT CWnd::NotifyParent(int code, NMHDR& record) {
    CWnd* parent = GetParent();
    if (!parent) return 0;
    record = {window_->handle, window_->id, code};
    return parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(record.idFrom), reinterpret_cast<LPARAM>(&record));
}

bool CWnd::PreTranslateMessage(const MSG&) {
    return false;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) return RouteCommand(wParam, lParam);
    if (message == WM_NOTIFY) return RouteNotify(*reinterpret_cast<NMHDR*>(lParam));
    if (const auto result = RunBinding(message, 0, 0, wParam, lParam)) return *result;

    switch (message) {
        case WM_CREATE: OnCreate(); break;
        case WM_DESTROY: OnDestroy(); break;
        case WM_CLOSE: OnClose(); break;
        case WM_SHOWWINDOW: OnShowWindow(wParam != 0); break;
        case WM_ENABLE: OnEnable(wParam != 0); break;
        case WM_ACTIVATE: OnActivate(wParam != 0, WindowIn(lParam)); break;
        case WM_KEEPFOCUS: return OnKeepFocus();
        case WM_MOVE: OnMove(); break;
        case WM_SIZE: OnSize({UnpackPoint(lParam).x, UnpackPoint(lParam).y}); break;
        case WM_SETFONT: OnSetFont(); break;
        case WM_SETFOCUS: OnSetFocus(WindowIn(lParam)); break;
        case WM_KILLFOCUS: OnKillFocus(WindowIn(lParam)); break;
        case WM_TIMER: OnTimer(static_cast<int>(wParam)); break;
        case WM_HSCROLL: OnHScroll(CommandCode(wParam), CommandId(wParam), WindowIn(lParam)); break;
        case WM_VSCROLL: OnVScroll(CommandCode(wParam), CommandId(wParam), WindowIn(lParam)); break;
        default: return RouteInput(message, wParam, lParam);
    }
    return 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* creator = window_ ? window_->creator : nullptr;
    return creator && creator != this ? creator->WindowProc(message, wParam, lParam) : 0;
}

LRESULT CWnd::RouteInput(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto keyOrFlags = static_cast<UINT>(wParam);
    const CPoint point = UnpackPoint(lParam);
    switch (message) {
        case WM_KEYDOWN: OnKeyDown(keyOrFlags); break;
        case WM_KEYUP: OnKeyUp(keyOrFlags); break;
        case WM_SYSKEYDOWN: OnSysKeyDown(keyOrFlags); break;
        case WM_CHAR: OnChar(static_cast<wchar_t>(wParam)); break;
        case WM_MOUSEMOVE: OnMouseMove(keyOrFlags, point); break;
        case WM_MOUSELEAVE: OnMouseLeave(); break;
        case WM_LBUTTONDOWN: OnLButtonDown(keyOrFlags, point); break;
        case WM_LBUTTONUP: OnLButtonUp(keyOrFlags, point); break;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(keyOrFlags, point); break;
        case WM_RBUTTONDOWN: OnRButtonDown(keyOrFlags, point); break;
        case WM_RBUTTONUP: OnRButtonUp(keyOrFlags, point); break;
        case WM_MOUSEWHEEL: OnMouseWheel(static_cast<UINT>(CommandCode(wParam)), CommandId(wParam), point); break;
        case WM_CAPTURECHANGED: OnCaptureChanged(); break;
        case WM_NCLBUTTONDBLCLK: OnCaptionDblClk(); break;
        case WM_CONTEXTMENU: {
            CWnd* clicked = WindowIn(wParam);
            OnContextMenu(clicked ? *clicked : *this, point);
            break;
        }
        default: break;
    }
    return 0;
}

LRESULT CWnd::RouteCommand(WPARAM wParam, LPARAM lParam) {
    if (!window_ || (window_->exchangingData && lParam != 0)) return 0;
    const HWND self = window_->handle;
    if (CWnd* control = WindowIn(lParam); control && control->OnReflectedCommand(CommandCode(wParam))) return 1;
    return self && OnCommand(CommandId(wParam), CommandCode(wParam), WindowIn(lParam));
}

LRESULT CWnd::RouteNotify(NMHDR& record) {
    if (!window_ || window_->exchangingData) return 0;
    const HWND self = window_->handle;
    if (CWnd* control = record.hwndFrom.Get()) {
        if (const auto answer = control->OnReflectedNotify(record)) return *answer;
    }
    return self ? OnNotify(record) : 0;
}

bool CWnd::OnCommand(int id, int code, CWnd*) {
    return RunBinding(WM_COMMAND, id, code, PackCommand(id, code), 0).has_value();
}

LRESULT CWnd::OnNotify(NMHDR& record) {
    return RunBinding(WM_NOTIFY, record.idFrom, record.code, 0, reinterpret_cast<LPARAM>(&record)).value_or(0);
}

void CWnd::OnKeyDown(UINT key) {
    if (key == VK_APPS || (key == VK_F10 && IsKeyDown(VK_SHIFT))) {
        SendMessage(WM_CONTEXTMENU, GetSafeHwnd().Value(), PackPoint(GetWindowRect().CenterPoint()));
    }
}

void CWnd::OnRButtonUp(UINT, CPoint point) {
    SendMessage(WM_CONTEXTMENU, GetSafeHwnd().Value(), PackPoint(ClientToScreen(point)));
}

void CWnd::OnContextMenu(CWnd& clicked, CPoint screenPoint) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(WM_CONTEXTMENU, clicked.GetSafeHwnd().Value(), PackPoint(screenPoint));
    }
}

bool CWnd::ScriptClick() {
    const HWND handle = GetSafeHwnd();
    const LPARAM center = PackPoint(GetClientRect().CenterPoint());
    SetCursorPos(GetWindowRect().CenterPoint());
    DeliverMessage({handle, WM_LBUTTONDOWN, GetMouseFlags() | MK_LBUTTON, center});
    DeliverMessage({handle, WM_LBUTTONUP, GetMouseFlags(), center});
    return true;
}
