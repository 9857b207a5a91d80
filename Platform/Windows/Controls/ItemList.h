// What a list box and a combo box have in common: texts with a number each, one of them current. Indexes start at 0,
// and -1 means none. Nothing done by code is reported to the parent.
#pragma once

#include "Platform/Windows/Wnd.h"

struct ListItem {
    std::wstring text;
    LPARAM data = 0;
    bool selected = false;             // in a list with multiple selection
    std::optional<COLORREF> swatch{};  // a square of colour before the text
};

class CItemList : public CWnd {
public:
    // Appends, or in a sorted list inserts in order. Returns the index.
    virtual int AddString(std::wstring_view text, LPARAM data = 0);
    // Never sorts; -1 appends.
    virtual int InsertString(int index, std::wstring_view text, LPARAM data = 0);
    // Returns the number of items left, or -1 for a bad index.
    virtual int DeleteString(int index);
    virtual void ResetContent();

    virtual int GetCount() const;
    virtual std::wstring GetText(int index) const;  // empty for a bad index
    virtual LPARAM GetItemData(int index) const;    // -1 for a bad index
    // Returns the index, or -1 for a bad one.
    virtual int SetItemData(int index, LPARAM data);
    void SetItemSwatch(int index, COLORREF color);

    virtual int GetCurSel() const;
    // A bad index selects nothing. Returns the index now selected.
    virtual int SetCurSel(int index);
    std::wstring GetCurText() const { return GetText(GetCurSel()); }

    // These ignore case, and search from the item after `startAfter` round to that item.
    virtual int FindString(int startAfter, std::wstring_view prefix) const;
    int FindStringExact(int startAfter, std::wstring_view text) const;
    // Selects what FindString finds, if anything.
    int SelectString(int startAfter, std::wstring_view prefix);
    int FindItemData(LPARAM data) const;

    // For the view: the items, and a number that changes whenever their texts or order do.
    const std::vector<ListItem>& Items() const;
    unsigned ItemsRevision() const;
    // The user has chosen an item.
    virtual void UserSelect(int index);

    UINT OnGetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    bool ScriptChoose(std::wstring_view text) override;

protected:
    struct Data : ControlState {
        std::vector<ListItem> items;
        int current = -1;
        unsigned revision = 0;
    };

    virtual bool IsSorted() const = 0;
    bool IsIndex(int index) const { return index >= 0 && index < GetCount(); }
    // The stock state of a derived class, which extends Data.
    virtual Data& ListState() const = 0;

    void OnSetFocus(CWnd* previous) override;
    void OnKillFocus(CWnd* next) override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;  // selects the next item that begins with it
};
