// The list box. A class that keeps and paints its own items derives from it and overrides the virtual operations, so
// that data exchange and scripts work with it too.
#pragma once

#include "Platform/Windows/Controls/ItemList.h"

class CListBox : public CItemList {
public:
    bool IsMultiSelect() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    virtual bool GetSel(int index) const;
    // For a list with multiple selection; -1 means every item.
    virtual void SetSel(int index, bool select = true);
    std::vector<int> GetSelItems() const;
    int GetSelCount() const { return static_cast<int>(GetSelItems().size()); }

    virtual int GetTopIndex() const;
    virtual void SetTopIndex(int index);

    // With multiple selection, Ctrl or LBS_MULTIPLESEL makes this toggle the item and keep the others.
    void UserSelect(int index) override;
    // The user has made this the selection of a list with multiple selection.
    void UserSelectItems(const std::vector<int>& selected, int current);
    void UserDoubleClick();

    WindowKind Kind() const override { return WindowKind::ListBox; }
    bool ScriptDoubleClick() override;
    // All items, one to a line.
    std::wstring ScriptPrint() const override;

protected:
    bool IsSorted() const override { return HasStyle(LBS_SORT); }
    Data& ListState() const override;

private:
    struct ListBoxData;
};
