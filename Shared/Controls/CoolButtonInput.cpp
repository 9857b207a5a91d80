// What the mouse, the keyboard and the button messages do to the button, and what it tells its parent. The button
// follows the mouse itself: a timer polls the pointer while it is over the button, so it notices when it has gone.
#include <algorithm>

#include "Platform/Windows/Desktop.h"
#include "Shared/Controls/CoolButton.h"

namespace {

constexpr int kHoverPeriod = 55;

}  // namespace

LRESULT CCoolButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_SETSTATE:
            if ((wParam != 0) != hot_) {
                hot_ = wParam != 0;
                if (hot_ && hoverTimer_) {
                    KillTimer(kHoverTimer);
                    hoverTimer_ = false;
                }
                Redraw();
            }
            return 0;
        case BM_GETSTATE: return GetState();
        case BM_SETCHECK: SetCheck(static_cast<int>(wParam)); return 0;
        case BM_GETCHECK: return GetCheck();
        case BM_SETIMAGE: OnSetImage(static_cast<int>(wParam), reinterpret_cast<const Image*>(lParam)); return 0;
        case WM_STYLECHANGED:
            if (static_cast<int>(wParam) == GWL_EXSTYLE && lParam) {
                OnExStyleChanged(*reinterpret_cast<const STYLESTRUCT*>(lParam));
            }
            return 0;
        case BM_GETIMAGE: {
            const ImageListSlot* slot = GetImageList(static_cast<int>(wParam));
            if (!slot) return 0;
            return slot->IsCool() ? reinterpret_cast<LRESULT>(slot->Cool()) : reinterpret_cast<LRESULT>(slot->Common());
        }
        default: return CButton::WindowProc(message, wParam, lParam);
    }
}

// A static edge or a modal frame given to the window later is drawn by the button too, not around it.
void CCoolButton::OnExStyleChanged(const STYLESTRUCT& change) {
    const UINT added = change.styleNew & ~change.styleOld & (WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME);
    if (added & WS_EX_STATICEDGE) coolStyle_ |= kStaticEdge;
    if (added & WS_EX_DLGMODALFRAME) coolStyle_ |= kModalFrame;
    if (added) return ModifyStyleEx(added, 0);  // which comes back here, and repaints
    Redraw();
}

LRESULT CCoolButton::GetState() const {
    return (hot_ && pressed_ ? BST_PUSHED : 0) | (GetCheck() != BST_UNCHECKED ? BST_CHECKED : 0) |
           (focused_ ? BST_FOCUS : 0);
}

// The state is stored as given, so a three-state box keeps 2 from a click; a 2 set from outside reads as checked.
void CCoolButton::SetCheck(int state) {
    if (!IsCheckKind()) return;
    if (state != BST_UNCHECKED && IsRadio()) UncheckGroup();
    if (state == GetCheck()) return;
    CButton::SetCheck(state != BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
    Redraw();
}

// The group is the platform's: the radio buttons of one frame of the template, split further by WS_GROUP.
void CCoolButton::UncheckGroup() {
    const HWND self = GetSafeHwnd();
    for (CButton* other : GetRadioGroup()) {
        if (other->GetSafeHwnd() != self) other->SendMessage(BM_SETCHECK, BST_UNCHECKED);
    }
}

void CCoolButton::StepCheck() {
    if (!IsCheckKind()) return;
    const int type = static_cast<int>(GetButtonType());
    const int check = GetCheck();
    const int next = IsRadio()                                    ? BST_CHECKED
                     : type == BS_3STATE || type == BS_AUTO3STATE ? (check + 1) % 3
                                                                  : (check == BST_UNCHECKED ? 1 : 0);
    CButton::SetCheck(next);
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(next));
}

void CCoolButton::UserClick() {
    if (!IsWindowEnabled()) return;
    const HWND self = GetSafeHwnd();
    StepCheck();
    if (CWnd* parent = self ? GetParent() : nullptr) {
        parent->PostMessage(WM_COMMAND, PackCommand(GetDlgCtrlID(), BN_CLICKED), static_cast<LPARAM>(self.Value()));
    }
}

bool CCoolButton::Report(Notification code) {
    const HWND self = GetSafeHwnd();
    if (!HasStyle(BS_NOTIFY) || !GetParent()) return static_cast<bool>(self);
    if (code == kBeforeInvalidate || code == kAfterInvalidate) {
        NotifyRecord record;
        const LRESULT answer = NotifyParent(code, record);
        return self && (code == kAfterInvalidate || (answer == 0 && record.result == 0));
    }
    NotifyParent(code);
    return static_cast<bool>(self);
}

void CCoolButton::Redraw() {
    const UINT type = GetButtonType();
    if (!IsWindow() || (type > BS_AUTO3STATE && type != BS_AUTORADIOBUTTON && type != BS_OWNERDRAW)) return;
    const HWND self = GetSafeHwnd();
    if (!Report(kRedrawing)) return;
    const bool allowed = Report(kBeforeInvalidate);
    if (!self) return;
    if (allowed) Invalidate();
    Report(kAfterInvalidate);
}

bool CCoolButton::HitTest(CPoint point) const {
    const CRgn* region = GetWindowRgn();
    return Has(kRounded) && region ? region->PtInRegion(point) : GetClientRect().PtInRect(point);
}

void CCoolButton::StopTimers() {
    if (std::exchange(hoverTimer_, false)) KillTimer(kHoverTimer);
    if (!Has(kAnimateAlways)) StopAnimation();
}

// A push button that a click gives the focus is the dialog's default button while it keeps the focus; the one that
// was the default before becomes it again afterwards.
void CCoolButton::BecomeDefault(bool isDefault) {
    if (isDefault) {
        if (GetButtonType() != BS_PUSHBUTTON) return;
        if (CWnd* dialog = GetTopLevel()) {
            std::vector<CWnd*> windows = dialog->GetChildren();
            for (size_t at = 0; at < windows.size(); ++at) {
                auto* button = dynamic_cast<CButton*>(windows[at]);
                if (button && button != this && button->GetButtonType() == BS_DEFPUSHBUTTON) {
                    if (!formerDefault_) formerDefault_ = button->GetSafeHwnd();
                    button->ModifyStyle(BS_TYPEMASK, BS_PUSHBUTTON);
                    button->Invalidate();
                }
                const std::vector<CWnd*> inner = windows[at]->GetChildren();
                windows.insert(windows.end(), inner.begin(), inner.end());
            }
        }
        ModifyStyle(BS_TYPEMASK, BS_DEFPUSHBUTTON);
        madeDefault_ = true;
        return;
    }
    if (!std::exchange(madeDefault_, false)) return;
    if (GetButtonType() == BS_DEFPUSHBUTTON) ModifyStyle(BS_TYPEMASK, BS_PUSHBUTTON);
    if (CWnd* former = std::exchange(formerDefault_, HWND()).Get()) {
        former->ModifyStyle(BS_TYPEMASK, BS_DEFPUSHBUTTON);
        former->Invalidate();
    }
}

void CCoolButton::TakeFocusOrActivate() {
    if (focused_ || HasFocus()) return;
    if (HasStyle(WS_TABSTOP)) {
        const HWND self = GetSafeHwnd();
        SetFocus();
        if (self && HasFocus()) BecomeDefault(true);
        return;
    }
    CWnd* target = Has(kActivatesMainWindow) ? GetMainWindow() : GetTopLevel();
    if (target && target != GetActiveWindow() && AcceptsInput(*target)) SetActiveWindow(*target);
    if (GetButtonType() == BS_DEFPUSHBUTTON) ModifyStyle(BS_TYPEMASK, BS_PUSHBUTTON);
}

void CCoolButton::OnEnable(bool enable) {
    if (enable == Has(kEnabled)) return;
    coolStyle_ = enable ? coolStyle_ | kEnabled : coolStyle_ & ~kEnabled;
    if (!enable && HasCapture()) ReleaseCapture();
    hot_ = pressed_ = focused_ = false;
    if (!enable && !Report(kDisabled)) return;
    Redraw();
}

void CCoolButton::OnSetFocus(CWnd*) {
    focused_ = true;
    if (Report(kFocused)) Redraw();
}

void CCoolButton::OnKillFocus(CWnd*) {
    captured_ = hot_ = pressed_ = focused_ = false;
    if (HasCapture()) ReleaseCapture();
    BecomeDefault(false);
    if (Report(kUnfocused)) Redraw();
}

void CCoolButton::OnSize(CSize) {
    SetRegion(ellipse_.cx, ellipse_.cy, true);
}

void CCoolButton::OnShowWindow(bool show) {
    if (show) Redraw();
}

void CCoolButton::OnKeyDown(UINT key) {
    if (key != VK_SPACE) return CWnd::OnKeyDown(key);
    if (HasCapture()) ReleaseCapture();
    const bool changed = !pressed_ || !hot_;
    pressed_ = hot_ = true;
    if (changed) Redraw();
}

void CCoolButton::OnKeyUp(UINT key) {
    if (key != VK_SPACE) return CWnd::OnKeyUp(key);
    const HWND self = GetSafeHwnd();
    hot_ = false;
    if (pressed_) {
        UserClick();
        if (!self) return;
        pressed_ = false;
    }
    SendMessage(WM_MOUSEMOVE, 0, PackPoint(ScreenToClient(GetCursorPos())));
    if (self) Redraw();
}

void CCoolButton::OnMouseMove(UINT, CPoint point) {
    if (Has(kStatic)) return;
    const HWND self = GetSafeHwnd();
    captured_ = HasCapture();
    const bool flat = IsFlat();
    if (!GetParent()) {
        StopTimers();
        if (HasCapture()) ReleaseCapture();
        const bool changed = hot_ || pressed_;
        hot_ = pressed_ = false;
        if (Report(kHovered) && flat && changed) Redraw();
        return;
    }

    const auto showsHot = [&] { return pressed_ || (IsCheckKind() && GetCheck() != BST_UNCHECKED) || flat; };
    bool repaint = false;
    const bool inside = HitTest(point);
    if (!inside) {
        if (std::exchange(hot_, false)) repaint = showsHot();
        if (captured_ && !pressed_) ReleaseCapture();
        if (!self) return;
        const bool animating = animationTimer_ && !Has(kAnimateAlways);
        StopTimers();
        repaint = repaint || animating;
        if (!Report(kHovered)) return;
    } else if (pressed_ && !captured_) {
        SetCapture();
        captured_ = true;
        if (!Report(kCaptureChanged)) return;
    } else if (!pressed_) {
        // Another window may lie over the button, such as a menu or a dialog.
        const CWnd* under = WindowFromPoint(ClientToScreen(point));
        if (under != this && !IsChild(under)) {
            if (HasCapture()) ReleaseCapture();
            if (!self) return;
            StopTimers();
            hot_ = pressed_ = false;
            if (Report(kHovered)) Redraw();
            return;
        }
    }
    if (inside && !hot_) {
        hot_ = true;
        repaint = repaint || showsHot();
        if (!hoverTimer_) {
            SetTimer(kHoverTimer, kHoverPeriod);
            hoverTimer_ = true;
        }
        if (Has(kAnimated) && !Has(kAnimateAlways)) {
            StartAnimation(animationPeriod_);
            if (HasAviClip()) PlayClip();
        }
        animationFrame_ = 0;
        if (!Report(kHovered)) return;
    }
    if (repaint) Redraw();
}

void CCoolButton::OnMouseLeave() {
    if (hoverTimer_) SendMessage(WM_TIMER, kHoverTimer);
}

void CCoolButton::OnLButtonDown(UINT, CPoint point) {
    if (Has(kStatic) || !HitTest(point)) return;
    const HWND self = GetSafeHwnd();
    TakeFocusOrActivate();
    if (!self) return;
    StopTimers();
    if (!HasCapture()) {
        SetCapture();
        captured_ = true;
        if (!Report(kCaptureChanged)) return;
    }
    hot_ = pressed_ = true;
    if (Report(kPressed)) Redraw();
}

void CCoolButton::OnLButtonDblClk(UINT flags, CPoint point) {
    if (Has(kStatic) || !HitTest(point)) return;
    const HWND self = GetSafeHwnd();
    OnLButtonDown(flags, point);
    if (self) Report(kDoubleClicked);
}

// The click is posted, so that its handler, which may open a dialog or destroy the button, runs after this one.
void CCoolButton::OnLButtonUp(UINT, CPoint point) {
    if (Has(kStatic)) return;
    const HWND self = GetSafeHwnd();
    if (HitTest(point) && pressed_) {
        PostMessage(WM_MOUSEMOVE, 0, PackPoint(point));
        UserClick();
        if (!self) return;
    }
    if (HasCapture()) ReleaseCapture();
    if (!self) return;
    captured_ = pressed_ = hot_ = false;
    if (Report(kReleased)) Redraw();
}

void CCoolButton::OnCaptureChanged() {
    const bool wasPressed = pressed_;
    const bool wasHot = hot_;
    captured_ = hot_ = pressed_ = false;
    StopTimers();
    if (!Report(kCaptureChanged)) return;
    if (wasPressed || (wasHot && HasStyle(BS_FLAT))) Redraw();
}

void CCoolButton::OnTimer(int id) {
    if (id == kHoverTimer) {
        const WPARAM flags = GetMouseFlags() & MK_LBUTTON;
        SendMessage(WM_MOUSEMOVE, flags, PackPoint(ScreenToClient(GetCursorPos())));
        return;
    }
    if (id != kAnimationTimer || !Has(kAnimated) || pressed_ || !(hot_ || Has(kAnimateAlways))) return;
    const int count = images_[kHotImages].GetImageCount();
    if (count == 0 || Has(kAviClip)) return;
    if (++animationFrame_ >= count) animationFrame_ = 0;
    Invalidate();
}
