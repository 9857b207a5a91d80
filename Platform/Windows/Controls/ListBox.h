// The list box. A class that keeps and paints its own items derives from it and overrides the virtual operations, so
// that data exchange and scripts work with it too.
#pragma once

#include "Platform/Windows/Controls/ItemList.h"

// What code written for a list box sends it. The stock list box here answers none of them; a list box that keeps its
// own items answers them itself. Texts are wide and end with a zero; a buffer for LB_GETTEXT holds
// LB_GETTEXTLEN + 1 characters.
enum : UINT {
    LB_ADDSTRING = 0x0180,             // lParam: const wchar_t*
    LB_INSERTSTRING = 0x0181,          // wParam: index; lParam: const wchar_t*
    LB_DELETESTRING = 0x0182,          // wParam: index
    LB_RESETCONTENT = 0x0184,
    LB_SETSEL = 0x0185,                // wParam: select; lParam: index
    LB_SETCURSEL = 0x0186,             // wParam: index
    LB_GETSEL = 0x0187,                // wParam: index
    LB_GETCURSEL = 0x0188,
    LB_GETTEXT = 0x0189,               // wParam: index; lParam: wchar_t* buffer
    LB_GETTEXTLEN = 0x018A,            // wParam: index
    LB_GETCOUNT = 0x018B,
    LB_SELECTSTRING = 0x018C,          // wParam: start after; lParam: const wchar_t*
    LB_GETTOPINDEX = 0x018E,
    LB_FINDSTRING = 0x018F,            // wParam: start after; lParam: const wchar_t*
    LB_GETSELCOUNT = 0x0190,
    LB_GETSELITEMS = 0x0191,           // wParam: room; lParam: int* buffer
    LB_SETTABSTOPS = 0x0192,           // wParam: count; lParam: const int*
    LB_GETHORIZONTALEXTENT = 0x0193,
    LB_SETHORIZONTALEXTENT = 0x0194,   // wParam: width
    LB_SETTOPINDEX = 0x0197,           // wParam: index
    LB_GETITEMRECT = 0x0198,           // wParam: index; lParam: CRect*
    LB_GETITEMDATA = 0x0199,           // wParam: index
    LB_SETITEMDATA = 0x019A,           // wParam: index; lParam: data
    LB_SELITEMRANGE = 0x019B,          // wParam: select; lParam: first in the low 16 bits, last in the next 16
    LB_SETCARETINDEX = 0x019E,         // wParam: index
    LB_GETCARETINDEX = 0x019F,
    LB_SETITEMHEIGHT = 0x01A0,         // wParam: index; lParam: height
    LB_GETITEMHEIGHT = 0x01A1,         // wParam: index
    LB_FINDSTRINGEXACT = 0x01A2,       // wParam: start after; lParam: const wchar_t*
};

class CListBox : public CItemList {
public:
    bool IsMultiSelect() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    // 1 or 0; -1 for a bad index.
    virtual int GetSel(int index) const;
    // For a list with multiple selection; -1 means every item. Returns the item's former state, or -1.
    virtual int SetSel(int index, bool select = true);
    std::vector<int> GetSelItems() const;
    int GetSelCount() const { return static_cast<int>(GetSelItems().size()); }

    virtual int GetTopIndex() const;
    // Returns the top index it leads to, or -1 for a bad index.
    virtual int SetTopIndex(int index);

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
