#include "Platform/Windows/Controls/ProgressBar.h"

#include <algorithm>

#include "Platform/Windows/MessageLoop.h"

struct CProgressCtrl::Data : ControlState {
    int lower = 0;
    int upper = 100;
    int position = 0;
};

void CProgressCtrl::SetRange(int lower, int upper) {
    State<Data>().lower = lower;
    State<Data>().upper = std::max(lower, upper);
    SetPos(GetPos());
}

int CProgressCtrl::GetLower() const {
    return State<Data>().lower;
}

int CProgressCtrl::GetUpper() const {
    return State<Data>().upper;
}

void CProgressCtrl::SetPos(int position) {
    State<Data>().position = std::clamp(position, GetLower(), GetUpper());
    Invalidate();
    if (IsWindowVisible()) RefreshScreen();
}

int CProgressCtrl::GetPos() const {
    return State<Data>().position;
}

std::wstring CProgressCtrl::ScriptPrint() const {
    return std::to_wstring(GetPos());
}
