// Push buttons, check boxes, radio buttons and group frames; the style says which.
#pragma once

#include "Platform/Windows/Graphics/Bitmap.h"
#include "Platform/Windows/Wnd.h"

enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4, BST_FOCUS = 8 };

// A button answers the first two; a button that paints itself may answer the rest.
enum : UINT {
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,  // wParam: the state
    BM_GETSTATE = 0x00F2,
    BM_SETSTATE = 0x00F3,  // wParam: highlighted
    BM_GETIMAGE = 0x00F6,
    BM_SETIMAGE = 0x00F7,
};

class CButton : public CWnd {
public:
    UINT GetButtonType() const { return GetStyle() & BS_TYPEMASK; }
    bool IsCheckBox() const;
    bool IsRadio() const;
    bool IsPushButton() const;

    virtual int GetCheck() const;
    // Changes this button alone and reports nothing.
    virtual void SetCheck(int state);
    // The radio buttons that exclude each other, this one among them, in tab order.
    std::vector<CButton*> GetRadioGroup() const;
    void SetRadioGroupNumber(int number);

    // What a click of the user does: steps an automatic check box or radio button, then reports BN_CLICKED.
    virtual void UserClick();

    WindowKind Kind() const override { return WindowKind::Button; }
    bool ScriptClick() override;
    bool ScriptCheck(int state) override;
    // The state of a check box or a radio button, the caption of any other.
    std::wstring ScriptPrint() const override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT key) override;

private:
    struct Data;
};
