// The stock tab control, "SysTabControl32": a row of captions along the top, of which one is current. A dialog
// template's ui::Tabs makes one, and the product's own tab control takes it over. Code written against it talks in the
// TCM_ messages, with the items in TCITEMW records (TCITEMA, whose texts are in the product's "ANSI", for the narrow
// forms).
#pragma once

#include <string>
#include <string_view>

#include "Platform/Windows/Wnd.h"

enum : UINT {
    TCM_FIRST = 0x1300,
    TCM_GETIMAGELIST = 0x1302,
    TCM_SETIMAGELIST = 0x1303,
    TCM_GETITEMCOUNT = 0x1304,
    TCM_GETITEMA = 0x1305,
    TCM_SETITEMA = 0x1306,
    TCM_INSERTITEMA = 0x1307,
    TCM_DELETEITEM = 0x1308,
    TCM_DELETEALLITEMS = 0x1309,
    TCM_GETITEMRECT = 0x130A,  // lParam: CRect*
    TCM_GETCURSEL = 0x130B,
    TCM_SETCURSEL = 0x130C,
    TCM_HITTEST = 0x130D,     // lParam: TCHITTESTINFO*
    TCM_ADJUSTRECT = 0x1328,  // wParam: from the page to the whole control; lParam: CRect*
    TCM_SETITEMSIZE = 0x1329,
    TCM_GETTOOLTIPS = 0x132D,
    TCM_GETCURFOCUS = 0x132F,
    TCM_SETCURFOCUS = 0x1330,
    TCM_GETEXTENDEDSTYLE = 0x1335,
    TCM_GETITEMW = 0x133C,  // wParam: index; lParam: TCITEMW*
    TCM_SETITEMW = 0x133D,
    TCM_INSERTITEMW = 0x133E,
    TCM_LAST = 0x13FF,
};

// Which fields of an item record count.
enum : UINT { TCIF_TEXT = 0x1, TCIF_IMAGE = 0x2, TCIF_PARAM = 0x8, TCIF_STATE = 0x10 };

template <class Char>
struct TabItemRecord {
    UINT mask = 0;
    UINT dwState = 0;
    UINT dwStateMask = 0;
    Char* pszText = nullptr;  // to get a text, a buffer of cchTextMax characters with the terminator
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};
using TCITEMW = TabItemRecord<wchar_t>;
using TCITEMA = TabItemRecord<char>;

enum : UINT { TCHT_NOWHERE = 0x1, TCHT_ONITEMICON = 0x2, TCHT_ONITEMLABEL = 0x4, TCHT_ONITEM = 0x6 };
struct TCHITTESTINFO {
    CPoint pt;
    UINT flags = 0;
};

class CTabCtrl : public CWnd {
public:
    static constexpr std::wstring_view kClassName = L"SysTabControl32";

    // The messages' own names for them. A bad index gives false, -1 or an empty rectangle.
    int InsertItem(int index, std::wstring_view text, int image = -1, LPARAM data = 0);
    bool DeleteItem(int index);
    void DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    CRect GetItemRect(int index) const;
    int HitTest(CPoint point) const;

    bool ScriptChoose(std::wstring_view text) override;
    std::wstring ScriptPrint() const override;

protected:
    std::wstring_view GetClassName() const override { return kClassName; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // Ctrl+Tab picks the next tab, Ctrl+Shift+Tab the one before, going round.
    void OnKeyDown(UINT key) override;

private:
    struct Item;
    struct Data;

    template <class Char>
    bool GetItem(int index, TabItemRecord<Char>* record) const;
    template <class Char>
    bool SetItem(int index, const TabItemRecord<Char>* record);
    template <class Char>
    int InsertItem(int index, const TabItemRecord<Char>* record);
    void UserSelect(int index);
};
