// The pair of arrows that steps a number.
#pragma once

#include "Platform/Windows/Wnd.h"

// Sent with UDN_DELTAPOS before the position changes; a non-zero answer keeps it.
struct NMUPDOWN : NMHDR {
    int iPos = 0;
    int iDelta = 0;
};

class CSpinButtonCtrl : public CWnd {
public:
    // The upper arrow moves towards `upper`. The range starts as (100, 0), so until it is set that arrow gives -1.
    void SetRange(int lower, int upper);
    void SetPos(int position);
    // With UDS_SETBUDDYINT the control before the arrows shows the position.
    int GetPos() const;

    // The user has pressed the upper or right arrow (`up`), or the other. The parent gets UDN_DELTAPOS and then
    // WM_VSCROLL or WM_HSCROLL with SB_THUMBPOSITION.
    void UserStep(bool up);

    WindowKind Kind() const override { return WindowKind::Spin; }
    // "up" or "down".
    bool ScriptChoose(std::wstring_view text) override;
    std::wstring ScriptPrint() const override;

private:
    struct Data;

    CWnd* Buddy() const;
    int Clamp(int position) const;
};
