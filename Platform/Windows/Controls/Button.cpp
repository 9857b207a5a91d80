/*
 * Takes its behaviour from the type bits of the window style and stores just a check state and a
 * group number for each control. User clicks, the space key and scripts meet in UserClick, which
 * steps the state through SetCheck and then notifies the parent. SetCheck itself is silent, so
 * code can set a state without the parent taking it for a click. Automatic radio buttons look for
 * the ones they exclude among the parent's children.
 */
#include "Platform/Windows/Controls/Button.h"

struct CButton::Data : ControlState {
    int check = BST_UNCHECKED;
    int radioGroup = 0;
};

namespace {

bool HasThreeStates(const CButton& button) {
    return button.GetButtonType() == BS_3STATE || button.GetButtonType() == BS_AUTO3STATE;
}

}  // namespace

bool CButton::IsCheckBox() const {
    return GetButtonType() == BS_CHECKBOX || GetButtonType() == BS_AUTOCHECKBOX || HasThreeStates(*this);
}

bool CButton::IsRadio() const {
    return GetButtonType() == BS_RADIOBUTTON || GetButtonType() == BS_AUTORADIOBUTTON;
}

bool CButton::IsPushButton() const {
    return !IsCheckBox() && !IsRadio() && GetButtonType() != BS_GROUPBOX;
}

int CButton::GetCheck() const {
    return State<Data>().check;
}

void CButton::SetCheck(int state) {
    if (!IsCheckBox() && !IsRadio()) return;
    // Indeterminate is kept for the three-state types alone; elsewhere a nonzero state counts as
    // checked, so SetCheck(2) on a two-state check box stores 1.
    const bool third = state == BST_INDETERMINATE && HasThreeStates(*this);
    State<Data>().check = third ? BST_INDETERMINATE : state != BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
    Invalidate();
}

std::vector<CButton*> CButton::GetRadioGroup() const {
    std::vector<CButton*> group;
    if (!GetParent() || !IsRadio()) return group;
    bool passedThis = false;
    for (CWnd* sibling : GetParent()->GetChildren()) {
        auto* radio = dynamic_cast<CButton*>(sibling);
        if (!radio || !radio->IsRadio() || radio->State<Data>().radioGroup != State<Data>().radioGroup) continue;
        // A WS_GROUP button opens a new group: met before this button, it discards what was
        // collected; met after it, it ends the walk. With A and C marked among A, B, C, D, asking
        // D gives C and D, and asking B gives A and B.
        if (radio->HasStyle(WS_GROUP)) {
            if (passedThis) break;
            group.clear();
        }
        group.push_back(radio);
        passedThis = passedThis || radio->GetSafeHwnd() == GetSafeHwnd();
    }
    return group;
}

void CButton::SetRadioGroupNumber(int number) {
    State<Data>().radioGroup = number;
}

void CButton::UserClick() {
    if (!IsWindowEnabled()) return;
    switch (GetButtonType()) {
        case BS_GROUPBOX: return;
        case BS_AUTOCHECKBOX: SetCheck(GetCheck() == BST_UNCHECKED); break;
        case BS_AUTO3STATE: SetCheck((GetCheck() + 1) % (BST_INDETERMINATE + 1)); break;
        case BS_AUTORADIOBUTTON:
            for (CButton* radio : GetRadioGroup()) radio->SetCheck(radio->GetSafeHwnd() == GetSafeHwnd());
            break;
        default: break;
    }
    NotifyParent(BN_CLICKED);
}

bool CButton::ScriptClick() {
    if (GetButtonType() == BS_GROUPBOX) return false;
    UserClick();
    return true;
}

bool CButton::ScriptCheck(int state) {
    const int lastState = HasThreeStates(*this) ? BST_INDETERMINATE : BST_CHECKED;
    if ((!IsCheckBox() && !IsRadio()) || state < BST_UNCHECKED || state > lastState) return false;
    // A click cannot uncheck a radio button, so this request succeeds only if it is unchecked
    // already.
    if (IsRadio() && state == BST_UNCHECKED) return GetCheck() == state;
    const HWND handle = GetSafeHwnd();
    // The limit is the longest way round the cycle: from 2 to 1 takes two clicks, by way of 0. It
    // also ends the loop for types whose state a click does not step by itself.
    for (int clicks = 0; clicks < lastState && handle && GetCheck() != state; ++clicks) UserClick();
    return true;
}

std::wstring CButton::ScriptPrint() const {
    return IsCheckBox() || IsRadio() ? std::to_wstring(GetCheck()) : GetWindowText();
}

LRESULT CButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK: return GetCheck();
        case BM_SETCHECK: SetCheck(static_cast<int>(wParam)); return 0;
        default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CButton::OnKeyDown(UINT key) {
    key == VK_SPACE ? UserClick() : CWnd::OnKeyDown(key);
}
