/*
 * Keeps the order of the top-level windows, the active window and the focus in the shared
 * DesktopState, and the keys, cursor and screen size in variables of its own. The list of windows
 * runs from back to front, so searches for the frontmost go through it in reverse. Activation and
 * focus change the state first and send messages afterwards; since a handler may change it again,
 * the state is compared once more before each further step. Windows are remembered by handle.
 */
#include "Platform/Windows/Desktop.h"

#include <algorithm>
#include <bitset>

#include "Platform/Windows/Questions.h"
#include "Platform/Windows/WindowRecord.h"

namespace {

constexpr size_t kKeyCount = 256;

struct InputState {
    std::bitset<kKeyCount> keys;
    CPoint cursor;
};

InputState g_input;
CRect g_screen{0, 0, 1920, 1080};

LPARAM AsParam(HWND window) {
    return static_cast<LPARAM>(window.Value());
}

// One hidden or disabled ancestor is enough for false. The single comparison asks for visible set
// and disabled clear. A null pointer gives true.
bool IsShownAndEnabled(const WindowRecord* window) {
    for (; window; window = window->parent) {
        if ((window->style & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE) return false;
    }
    return true;
}

// Returns to the control that had the focus when this window was last in use, provided it still
// belongs to the window and can be used; otherwise the window itself gets the focus.
HWND FocusOnActivation(const WindowRecord& topLevel) {
    const WindowRecord* last = WindowRecord::Find(topLevel.lastFocus);
    return topLevel.Contains(last) && IsShownAndEnabled(last) ? last->handle : topLevel.handle;
}

// `point` is in the coordinates of the windows' parent.
CWnd* InnermostAt(const std::vector<WindowRecord*>& windows, CPoint point) {
    // Later windows lie in front, so the search starts at the end.
    for (auto place = windows.rbegin(); place != windows.rend(); ++place) {
        const WindowRecord& window = **place;
        const bool shown = (window.style & (WS_VISIBLE | WS_MINIMIZE)) == WS_VISIBLE;
        // A transparent window is passed over together with its children, and the search goes on
        // to what lies behind it.
        if (!shown || (window.exStyle & WS_EX_TRANSPARENT) || !window.rect.PtInRect(point)) continue;
        if (window.region && !window.region->PtInRegion(point - window.rect.TopLeft())) continue;
        // Children are placed relative to their parent: for a window at (100, 50), the point (130,
        // 70) becomes (30, 20).
        CWnd* child = InnermostAt(window.children, point - window.rect.TopLeft());
        return child ? child : window.object;
    }
    return nullptr;
}

}  // namespace

std::vector<CWnd*> TopLevelWindows() {
    std::vector<CWnd*> windows;
    for (const WindowRecord* window : Desktop().topLevel) {
        if (window->object) windows.push_back(window->object);
    }
    return windows;
}

CWnd* GetMainWindow() {
    return Desktop().main.Get();
}

void SetMainWindow(CWnd* window) {
    Desktop().main = window ? window->GetSafeHwnd() : HWND();
}

CWnd* GetActiveWindow() {
    return Desktop().active.Get();
}

void SetActiveWindow(CWnd& window) {
    WindowRecord* record = WindowRecord::Of(window);
    if (!record || !record->TopLevel().CanActivate()) return;
    // A child may be passed in; it is its top-level window that becomes active.
    record = &record->TopLevel();
    DesktopState& desktop = Desktop();
    const HWND next = record->handle;
    if (desktop.active == next) return;

    // Moving the record to the end of the list brings the window to the front.
    std::erase(desktop.topLevel, record);
    desktop.topLevel.push_back(record);
    const HWND previous = std::exchange(desktop.active, next);
    // Each handler may activate another window, or destroy this one.
    SendTo(previous, WM_ACTIVATE, false, AsParam(next));
    if (desktop.active == next) SendTo(next, WM_ACTIVATE, true, AsParam(previous));
    // next is tested before record is used, because the record may not outlive a handler that
    // destroys the window.
    if (desktop.active == next && next) MoveFocus(FocusOnActivation(*record));
}

void ActivateNextWindow() {
    DesktopState& desktop = Desktop();
    // An open modal dialog comes before the window order. After it comes the frontmost window that
    // can be active, and if there is none, the desktop is left without an active window or focus.
    if (CWnd* dialog = GetBlockingDialog(); dialog && WindowRecord::Of(*dialog)->CanActivate()) {
        return SetActiveWindow(*dialog);
    }
    const auto next = std::find_if(desktop.topLevel.rbegin(), desktop.topLevel.rend(),
                                   [](const WindowRecord* window) { return window->CanActivate(); });
    if (next != desktop.topLevel.rend()) return SetActiveWindow(*(*next)->object);
    SendTo(std::exchange(desktop.active, HWND()), WM_ACTIVATE, false);
    // The handler of WM_ACTIVATE may have activated a window, and then the focus is no longer ours
    // to clear.
    if (!desktop.active) MoveFocus(HWND());
}

void MoveFocus(HWND next) {
    DesktopState& desktop = Desktop();
    if (desktop.focus == next) return;
    // Recorded for FocusOnActivation, which reads it when this top-level window becomes active
    // again.
    if (WindowRecord* window = WindowRecord::Find(next)) window->TopLevel().lastFocus = next;
    const HWND previous = std::exchange(desktop.focus, next);
    SendTo(previous, WM_KILLFOCUS, 0, AsParam(next));
    // Skipped if the handler of WM_KILLFOCUS has already moved the focus elsewhere.
    if (desktop.focus == next) SendTo(next, WM_SETFOCUS, 0, AsParam(previous));
}

CWnd* GetBlockingDialog() {
    const std::vector<HWND>& dialogs = Desktop().modalDialogs;
    CWnd* innermost = dialogs.empty() ? nullptr : dialogs.back().Get();
    // Only the innermost dialog counts: while it is hidden or minimized nothing blocks, even if
    // there are outer dialogs.
    return innermost && innermost->IsWindowVisible() && !innermost->IsIconic() ? innermost : nullptr;
}

bool AcceptsInput(const CWnd& window) {
    if (!window.IsWindow() || !IsShownAndEnabled(WindowRecord::Of(window)) || GetOpenQuestion()) return false;
    const CWnd* blocking = GetBlockingDialog();
    if (!blocking) return true;
    // Follows the owners upwards until the dialog is found. The dialog and popups that it owns
    // accept input; the window that owns the dialog doesn't, as the search goes the other way.
    const CWnd* owner = window.GetTopLevel();
    while (owner && owner != blocking) owner = owner->GetOwner();
    return owner != nullptr;
}

CWnd* WindowFromPoint(CPoint screenPoint) {
    return InnermostAt(Desktop().topLevel, screenPoint);
}

CRect GetScreenRect() {
    return g_screen;
}

CRect FitOnScreen(const CRect& rect) {
    const auto fit = [](int start, int length, int screenStart, int screenEnd) {
        // On a screen 1920 wide, a window 300 wide at 1800 moves to 1620. If it is wider than the
        // screen, the outer max lets the left or top edge win, so the far side runs off. The size
        // stays as it is.
        return std::max(screenStart, std::min(start, screenEnd - length));
    };
    const CRect& screen = g_screen;
    return {CPoint{fit(rect.left, rect.Width(), screen.left, screen.right),
                   fit(rect.top, rect.Height(), screen.top, screen.bottom)},
            rect.Size()};
}

void SetScreenRect(const CRect& rect) {
    g_screen = rect;
}

CPoint GetCursorPos() {
    return g_input.cursor;
}

void SetCursorPos(CPoint screenPoint) {
    g_input.cursor = screenPoint;
}

bool IsKeyDown(UINT key) {
    // The bitset doesn't check its index, so a code of 256 or more is answered here as not
    // pressed; SetKeyDown ignores such codes.
    return key < kKeyCount && g_input.keys[key];
}

void SetKeyDown(UINT key, bool down) {
    if (key < kKeyCount) g_input.keys[key] = down;
}

// Derived from the key table, so buttons must be recorded there through SetKeyDown as well: the
// left button with Shift gives MK_LBUTTON | MK_SHIFT.
UINT GetMouseFlags() {
    constexpr std::pair<UINT, UINT> kFlags[] = {{VK_LBUTTON, MK_LBUTTON},
                                                {VK_RBUTTON, MK_RBUTTON},
                                                {VK_MBUTTON, MK_MBUTTON},
                                                {VK_SHIFT, MK_SHIFT},
                                                {VK_CONTROL, MK_CONTROL}};
    UINT flags = 0;
    for (const auto& [key, flag] : kFlags) {
        if (IsKeyDown(key)) flags |= flag;
    }
    return flags;
}

void ResetWindows() {
    DesktopState& desktop = Desktop();
    // With no window active, none is activated in passing.
    desktop.active = desktop.focus = desktop.capture = HWND();
    // Searched anew after each window, since destroying one changes the list and may take others
    // with it. Windows already being destroyed are passed over, or the loop could meet the same
    // one forever.
    const auto nextToDestroy = [&desktop] {
        return std::find_if(desktop.topLevel.rbegin(), desktop.topLevel.rend(),
                            [](const WindowRecord* window) { return !window->destroying; });
    };
    for (auto window = nextToDestroy(); window != desktop.topLevel.rend(); window = nextToDestroy())
        (*window)->Destroy();
    // Comes after the windows, so that what their handlers posted on the way out is dropped too.
    // The screen size is kept.
    ClearMessagesAndTimers();
    g_input = {};
}
