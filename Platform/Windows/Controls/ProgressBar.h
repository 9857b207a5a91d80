// The progress bar; its range starts as 0 to 100.
#pragma once

#include "Platform/Windows/Wnd.h"

class CProgressCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    int GetLower() const;
    int GetUpper() const;
    void SetPos(int position);
    int GetPos() const;
    void StepIt() { SetPos(GetPos() + 1); }

    WindowKind Kind() const override { return WindowKind::Progress; }
    std::wstring ScriptPrint() const override;

private:
    struct Data;
};
