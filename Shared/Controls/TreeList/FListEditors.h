// The in-place editors of a tree-list. Each is a child of the list, which opens it and is told when it is to end:
// on Enter, Esc or Tab, and as on Enter when it loses the focus.
#pragma once

#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Controls/TreeList/FListTypes.h"

// Sends the list FLN_INPLACEEND with the editor's value, the cell and the key, and returns the list's answer.
LRESULT ReportInplaceEnd(CWnd& editor, UINT key);

// Up and Down end it too.
class CFList_Edit : public CEdit {
public:
    static constexpr int kId = 501;

    bool PreTranslateMessage(const MSG& message) override;

protected:
    void OnKeyDown(UINT key) override;
    void OnKillFocus(CWnd* next) override;
};

// The closing of its list ends it too.
class CFList_ComboBox : public CComboBox {
public:
    static constexpr int kId = 502;

    void Fill(const XFList_ControlProfile& profile);
    // The chosen entry, or the typed text with the data 0. Nothing while a box that cannot be edited has no choice.
    std::optional<FListChoice> GetChoice() const;

    bool PreTranslateMessage(const MSG& message) override;

protected:
    void OnKeyDown(UINT key) override;
    void OnKillFocus(CWnd* next) override;
    bool OnReflectedCommand(int code) override;

private:
    UINT closingKey_ = VK_RETURN;
};
