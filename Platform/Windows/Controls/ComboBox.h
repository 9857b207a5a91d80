// The combo box, editable (CBS_DROPDOWN) or not (CBS_DROPDOWNLIST). Its window text is what the closed box shows.
#pragma once

#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Controls/ItemList.h"

class CComboBox : public CItemList {
public:
    bool IsEditable() const { return (GetStyle() & CBS_TYPEMASK) != CBS_DROPDOWNLIST; }

    int DeleteString(int index) override;
    // Clears the text too.
    void ResetContent() override;
    // Shows the item's text, or none.
    int SetCurSel(int index) override;

    TextSelection GetEditSel() const;
    // -1 stands for the end of the text.
    void SetEditSel(int start, int end);
    // Opens or closes the list and reports CBN_DROPDOWN or CBN_CLOSEUP; the view calls it too.
    void ShowDropDown(bool show = true);
    bool GetDroppedState() const;

    // Reports CBN_SELCHANGE and closes the list.
    void UserSelect(int index) override;
    // The user has typed; no item is selected any more.
    void UserEdit(std::wstring_view text, TextSelection selection);

    WindowKind Kind() const override { return WindowKind::ComboBox; }
    UINT OnGetDlgCode() const override;
    bool ScriptSet(std::wstring_view text) override;
    // Opens the list first, as a dialog may fill it only then.
    bool ScriptChoose(std::wstring_view text) override;

protected:
    bool IsSorted() const override { return HasStyle(CBS_SORT); }
    Data& ListState() const override;
    void OnSetText() override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;

private:
    struct ComboData;
};
