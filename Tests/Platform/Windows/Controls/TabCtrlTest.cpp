/*
 * Sends a tab control raw window messages and compares its answers, its selection and the
 * notifications its parent records. The fixture creates the parent before the tabs, because the
 * tabs take its address on creation. One test follows items through insertion, reading, clicking
 * and deletion; the other moves the selection by keyboard. Both end on the parent's record, so a
 * notification too many, missing or out of order fails them.
 */
#include <gtest/gtest.h>

#include "Platform/Os/Encoding.h"
#include "Platform/Windows/Controls/TabCtrl.h"
#include "Platform/Windows/Desktop.h"

namespace {

// What the parent of a stock tab control hears; while `refuse` holds it keeps the current tab.
class TabsParent : public CWnd {
public:
    std::vector<int> heard;
    bool refuse = false;

protected:
    LRESULT OnNotify(NMHDR& record) override {
        // Recorded before the answer is given, so a refused change leaves its TCN_SELCHANGING in
        // the list too.
        heard.push_back(record.code);
        return record.code == TCN_SELCHANGING && refuse;
    }
};

class StockTabs : public testing::Test {
protected:
    StockTabs() {
        parent.Create(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200}, nullptr);
        tabs.Create(WS_CHILD | WS_VISIBLE, {0, 0, 300, 200}, &parent, 228);
    }
    // The destructor's body runs while both windows still exist as objects; the members go after
    // it, tabs before parent.
    ~StockTabs() override { ResetWindows(); }

    TabsParent parent;
    CTabCtrl tabs;
};

TEST_F(StockTabs, KeepItsItemsInBothFormsAndTellTheParentOfAClick) {
    EXPECT_EQ(tabs.GetWindowClass(), L"SysTabControl32");
    std::string ansi = ToAnsi(L"Сталь");
    TCITEMA narrow{.mask = TCIF_TEXT | TCIF_PARAM, .pszText = ansi.data(), .lParam = 7};
    // Index 5 in an empty control is not an error: the item is appended and its real index, 0,
    // comes back.
    EXPECT_EQ(tabs.SendMessage(TCM_INSERTITEMA, 5, reinterpret_cast<LPARAM>(&narrow)), 0);
    TCITEMW wide{.mask = TCIF_TEXT, .pszText = const_cast<wchar_t*>(L"Бетон")};
    EXPECT_EQ(tabs.SendMessage(TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&wide)), 0);
    EXPECT_EQ(tabs.ScriptPrint(), L"Бетон\nСталь");

    wchar_t text[4];
    // The limit of 4 counts the closing null, so three letters of the name arrive.
    TCITEMW read{.mask = TCIF_TEXT | TCIF_PARAM, .pszText = text, .cchTextMax = 4};
    EXPECT_TRUE(tabs.SendMessage(TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(std::wstring(text), L"Ста");
    EXPECT_EQ(read.lParam, 7);
    EXPECT_FALSE(tabs.SendMessage(TCM_GETITEMW, 2, reinterpret_cast<LPARAM>(&read)));

    // Selecting by message tells the parent nothing; the record compared below starts with the
    // first click.
    tabs.SendMessage(TCM_SETCURSEL, 0);
    parent.refuse = true;
    TCHITTESTINFO hit{tabs.GetItemRect(1).CenterPoint()};
    EXPECT_EQ(tabs.SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    tabs.SendMessage(WM_LBUTTONDOWN, 0, PackPoint(hit.pt));
    EXPECT_EQ(tabs.GetCurSel(), 0);
    parent.refuse = false;
    tabs.SendMessage(WM_LBUTTONDOWN, 0, PackPoint(hit.pt));
    EXPECT_EQ(tabs.SendMessage(TCM_GETCURSEL), 1);
    // The refused click gives the first entry, the accepted one the pair after it.
    EXPECT_EQ(parent.heard, (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGING, TCN_SELCHANGE}));

    // The deleted tab was the selected one, and no neighbour takes over the selection.
    EXPECT_TRUE(tabs.SendMessage(TCM_DELETEITEM, 1));
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(tabs.SendMessage(TCM_DELETEALLITEMS), 1);
    EXPECT_EQ(tabs.SendMessage(TCM_GETITEMCOUNT), 0);
}

// A dialog hands Ctrl+Tab to its tab control, which goes round its tabs; Tab alone is not the control's.
TEST_F(StockTabs, CtrlTabGoesRoundTheTabs) {
    for (const wchar_t* text : {L"Сталь", L"Бетон", L"Дерево"}) tabs.InsertItem(tabs.GetItemCount(), text);
    tabs.SetCurSel(1);
    tabs.SendMessage(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    SetKeyDown(VK_CONTROL, true);
    tabs.SendMessage(WM_KEYDOWN, VK_TAB);
    tabs.SendMessage(WM_KEYDOWN, VK_TAB);
    // From 1 the two presses go to 2 and round to 0; with Shift the next one goes back round to 2.
    EXPECT_EQ(tabs.GetCurSel(), 0);
    SetKeyDown(VK_SHIFT, true);
    tabs.SendMessage(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    SetKeyDown(VK_SHIFT, false);
    SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(parent.heard, (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGE, TCN_SELCHANGING, TCN_SELCHANGE,
                                              TCN_SELCHANGING, TCN_SELCHANGE}));
}

}  // namespace
