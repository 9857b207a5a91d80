#include "Platform/Windows/Controls/SpinButton.h"

#include <algorithm>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

struct CSpinButtonCtrl::Data : ControlState {
    int lower = 100;
    int upper = 0;
    int position = 0;
};

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    State<Data>().lower = lower;
    State<Data>().upper = upper;
}

void CSpinButtonCtrl::SetPos(int position) {
    position = Clamp(position);
    State<Data>().position = position;
    if (CWnd* buddy = Buddy()) buddy->SetWindowText(std::to_wstring(position));
}

int CSpinButtonCtrl::GetPos() const {
    const CWnd* buddy = Buddy();
    const bool typed = buddy && ParseInteger(buddy->GetWindowText());
    return Clamp(typed ? ToInt(buddy->GetWindowText()) : State<Data>().position);
}

void CSpinButtonCtrl::UserStep(bool up) {
    const HWND handle = GetSafeHwnd();
    NMUPDOWN step;
    step.iPos = GetPos();
    step.iDelta = up == (State<Data>().upper >= State<Data>().lower) ? 1 : -1;
    if (NotifyParent(UDN_DELTAPOS, step) != 0 || !handle) return;
    SetPos(step.iPos + step.iDelta);
    if (CWnd* parent = handle ? GetParent() : nullptr) {
        parent->SendMessage(HasStyle(UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL, PackCommand(GetPos(), SB_THUMBPOSITION),
                            static_cast<LPARAM>(handle.Value()));
    }
}

bool CSpinButtonCtrl::ScriptChoose(std::wstring_view text) {
    const bool up = EqualsNoCase(text, L"up");
    if (!up && !EqualsNoCase(text, L"down")) return false;
    UserStep(up);
    return true;
}

std::wstring CSpinButtonCtrl::ScriptPrint() const {
    return std::to_wstring(GetPos());
}

CWnd* CSpinButtonCtrl::Buddy() const {
    if (!HasStyle(UDS_SETBUDDYINT) || !GetParent()) return nullptr;
    const std::vector<CWnd*> siblings = GetParent()->GetChildren();
    const auto self = std::ranges::find(siblings, GetSafeHwnd(), &CWnd::GetSafeHwnd);
    return self == siblings.begin() ? nullptr : *(self - 1);
}

int CSpinButtonCtrl::Clamp(int position) const {
    const Data& state = State<Data>();
    return std::clamp(position, std::min(state.lower, state.upper), std::max(state.lower, state.upper));
}
