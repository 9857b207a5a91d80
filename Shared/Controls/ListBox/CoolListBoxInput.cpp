// The keyboard and the mouse. Telling the parent comes last or is followed by a check: it may close the dialog.
#include "Platform/Windows/Desktop.h"
#include "Shared/Controls/ListBox/CoolListBox.h"

namespace {

constexpr int kWheelLines = 3;
constexpr int kPageOverlap = 2;

// Dragging past an edge goes on by itself, with one more item and a shorter period for each zone further out.
constexpr int kDragTimer = 1;
constexpr int kDragZone = 10;
constexpr int kSlowestDragPeriod = 250;
constexpr int kDragPeriodStep = 50;

// While the mouse is over the list, it is looked for again this often: the desktop's word that it has left is not
// enough, since the tip that comes up under it takes it from the list for a moment.
constexpr int kHoverTimer = 2;
constexpr int kHoverPeriod = 55;

}  // namespace

void CCoolListBox::OnKillFocus(CWnd* next) {
    SetHotItem(-1);
    CListBox::OnKillFocus(next);
}

void CCoolListBox::OnKeyDown(UINT key) {
    if (key == VK_SPACE) return ToggleCurrent();
    if (ScrollByKey(key)) return;
    const int target = KeyTarget(key);
    if (!IsIndex(target) || target == m_nCurSel) return CWnd::OnKeyDown(key);
    SetCurSel(target);
    NotifyParent(LBN_SELCHANGE);
}

bool CCoolListBox::ScrollByKey(UINT key) {
    if ((key == VK_LEFT || key == VK_RIGHT) && m_horizontal.total > 0) {
        OnHScroll(key == VK_LEFT ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
        return true;
    }
    if (!IsKeyDown(VK_CONTROL)) return false;
    switch (key) {
        case VK_UP:
        case VK_LEFT: OnVScroll(SB_LINEUP, 0, nullptr); return true;
        case VK_DOWN:
        case VK_RIGHT: OnVScroll(SB_LINEDOWN, 0, nullptr); return true;
        case VK_HOME:
        case VK_PRIOR: OnVScroll(SB_TOP, 0, nullptr); return true;
        case VK_END:
        case VK_NEXT: OnVScroll(SB_BOTTOM, 0, nullptr); return true;
        default: return false;
    }
}

int CCoolListBox::KeyTarget(UINT key) const {
    const int page = m_vertical.MaxPosition() > 0 ? std::max(m_vertical.page - kPageOverlap, 0) : 0;
    const int first = std::min(m_nCurSel, 0);  // no key leads upwards while nothing is current
    switch (key) {
        case VK_UP:
        case VK_LEFT: return m_nCurSel - 1;
        case VK_DOWN:
        case VK_RIGHT: return m_nCurSel + 1;
        case VK_HOME: return first;
        case VK_END: return GetCount() - 1;
        case VK_PRIOR: return std::max(m_nCurSel - page, first);
        case VK_NEXT: return std::min(m_nCurSel + page, GetCount() - 1);
        default: return -1;
    }
}

void CCoolListBox::ToggleCurrent() {
    if (ToggleSel(m_nCurSel) >= 0) NotifyParent(LBN_SELCHANGE);
}

void CCoolListBox::OnLButtonDown(UINT, CPoint point) {
    const HWND self = GetSafeHwnd();
    SetFocus();
    const int index = self ? ItemFromPoint(point) : -1;
    if (index < 0) return;
    if (!HasCapture()) {
        SetCapture();
        NotifyParent(kDragBegan);
        if (!self) return;
    }
    KillTimer(kHoverTimer);
    SetCurSel(index);
    // A click selects the item under it even when it is current already, as the successor of a deleted item is.
    if (!IsMultiSelect()) SetSel(index, true);
    ToggleCurrent();
}

void CCoolListBox::OnLButtonDblClk(UINT flags, CPoint point) {
    const HWND self = GetSafeHwnd();
    const int index = ItemFromPoint(point);
    OnLButtonDown(flags, point);
    if (!self || index < 0 || index != m_nCurSel) return;
    ReleaseCapture();  // the handler may open a dialog before the button comes up
    if (self) UserDoubleClick();
}

void CCoolListBox::OnLButtonUp(UINT, CPoint) {
    const HWND self = GetSafeHwnd();
    if (HasCapture()) ReleaseCapture();
    if (self) NotifyParent(LBN_SELCHANGE);
}

void CCoolListBox::OnMouseMove(UINT, CPoint point) {
    if (!HasCapture()) {
        const bool inside = IsUnderMouse(point);
        if (inside) {
            SetTimer(kHoverTimer, kHoverPeriod);
        } else {
            KillTimer(kHoverTimer);
        }
        return HoverOver(inside ? ItemFromPoint(point) : -1);
    }
    const HWND self = GetSafeHwnd();
    SetHotItem(-1);
    NotifyParent(kHotItemChanged);
    if (self) DragTo(point);
}

// Inside the list area, and nothing else is in the way there. A message box or a modal dialog that holds the input is
// in the way wherever it stands: the list hears nothing of the pointer while it is open, so the hot item goes when the
// box comes, not when the pointer next crosses the list.
bool CCoolListBox::IsUnderMouse(CPoint point) const {
    return ListArea().PtInRect(point) && WindowFromPoint(ClientToScreen(point)) == this && AcceptsInput(*this);
}

void CCoolListBox::OnMouseLeave() {
    if (IsUnderMouse(ScreenToClient(GetCursorPos()))) return;
    KillTimer(kHoverTimer);
    HoverOver(-1);
}

void CCoolListBox::HoverOver(int index) {
    if (index == m_nHotItem) return;
    SetHotItem(index);
    NotifyParent(kHotItemChanged);
}

void CCoolListBox::DragTo(CPoint point) {
    const int above = -point.y;
    const int below = point.y - GetClientRect().bottom;
    if (above <= 0 && below <= 0) {
        KillTimer(kDragTimer);
        const int index = ItemFromPoint(point);
        if (index < 0 || index == m_nCurSel) return;
        SetCurSel(index);
        return NotifyParent(kDraggedToItem);
    }
    if (m_nCurSel < 0) return;
    const int zone = std::max(above, below) / kDragZone;
    SetCurSel(std::clamp(m_nCurSel + (above > 0 ? -1 : 1) * (zone + 1), 0, GetCount() - 1));
    SetTimer(kDragTimer, std::max(kSlowestDragPeriod - zone * kDragPeriodStep, kDragPeriodStep));
}

void CCoolListBox::OnTimer(int id) {
    const CPoint point = ScreenToClient(GetCursorPos());
    if (id == kDragTimer) return DragTo(point);
    if (id == kHoverTimer && !HasCapture()) OnMouseMove(0, point);
}

void CCoolListBox::OnCaptureChanged() {
    KillTimer(kDragTimer);
    NotifyParent(kDragEnded);
}

void CCoolListBox::OnMouseWheel(UINT, int delta, CPoint point) {
    const UINT message = m_vertical.MaxPosition() > 0 ? WM_VSCROLL : WM_HSCROLL;
    for (int line = 0; delta != 0 && line < kWheelLines; ++line) {
        SendMessage(message, PackCommand(0, delta > 0 ? SB_LINEUP : SB_LINEDOWN));
    }
    if (!HasCapture()) HoverOver(ItemFromPoint(point));
}
