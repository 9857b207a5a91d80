/*
 * Drives a CCoolTab that has taken over the tab control of a dialog, and checks it through its
 * methods, window messages, script commands and painted pixels. The CoolTab fixture gives most
 * tests the same start: three tabs with ids 10 to 12, a page for each, and a counter of the
 * selection changes that the parent is told about. Pages are children of the dialog and not of the
 * strip, so tests compare the selected tab with the pages shown. Tests that need another look,
 * parent or origin build a second control beside the fixture's.
 */
#include "Platform/Os/Encoding.h"
#include "Platform/Windows/Controls/TabCtrl.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Controls/CoolTab.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

using namespace ui;

// Must stay above the two templates: they are built from it, and objects in one source file are
// initialised in the order of their definitions.
Resources resources;
// Three dialogs are made from this template, so each page has its own edit 261 and a lookup has to
// go through the page.
const DialogTemplate kPage{2, L"", Column{Row{L"Высота", Edit(261)}, Space(120)}, 0, resources};
const DialogTemplate kDialog{1, L"Вкладки", Column{Tabs(228, {2}).Width(330), OkCancel()}, 0, resources};

// A page that the control makes itself.
struct CountingView : CWnd {
    // The counter is shared by the whole run, so a test sets it to zero before it counts.
    CountingView() { ++made; }
    static inline int made = 0;
};

struct CoolTab : HostTest {
    void SetUp() override {
        HostTest::SetUp();
        // The dialog comes first, because control 228 exists only after Create and a page needs
        // its parent. Each page is created before its tab is added with a pointer to it.
        dialog.Create();
        tabs.SubclassDlgItem(228, dialog);
        const wchar_t* titles[] = {L"Основные", L"Выборка", L"Сетки"};
        for (int i = 0; i < 3; ++i) {
            pages[i].CreatePage(dialog);
            tabs.AddTab(titles[i], 10 + i, &pages[i]);
        }
        dialog.OnNotification(228, TCN_SELCHANGE, [this] { ++changes; });
        dialog.ShowWindow(SW_SHOW);
        RunPending();
    }

    // One digit for each entry of pages, in their order and not that of the tabs: "001" means that
    // just the third page is visible. A digit keeps its place when tabs are deleted.
    std::string ShownPages() const {
        std::string shown;
        for (const CDialog& page : pages) shown += page.IsWindowVisible() ? '1' : '0';
        return shown;
    }
    // Sends the button press without a release, since the control selects on the press.
    void Click(int index) { tabs.SendMessage(WM_LBUTTONDOWN, 0, PackPoint(tabs.GetTabRect(index).CenterPoint())); }
    // Whether the colour shows inside the tab when the control is painted.
    bool Shows(int index, COLORREF color) {
        // Paints into a bitmap of the client size instead of reading the screen. One pixel of
        // exactly this colour is enough, so a blended shade does not count.
        CBitmap picture(tabs.GetClientRect().Size());
        CDC dc(picture);
        tabs.Paint(dc);
        const CRect tab = tabs.GetTabRect(index);
        for (int y = tab.top; y < tab.bottom; ++y) {
            for (int x = tab.left; x < tab.right; ++x) {
                if (picture.GetPixel({x, y}) == color) return true;
            }
        }
        return false;
    }
    std::wstring Text(int index) {
        // A failed message gives "?", which keeps a missing tab apart from one whose text is
        // empty.
        wchar_t text[_tsheetstruct::kTextSize];
        TCITEMW item{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = _tsheetstruct::kTextSize};
        return tabs.SendMessage(TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item)) ? text : L"?";
    }

    // Members are destroyed in reverse order, so the pages and the strip go before the dialog that
    // is their parent.
    CDialog dialog{kDialog};
    CCoolTab tabs;
    CDialog pages[3]{CDialog(kPage), CDialog(kPage), CDialog(kPage)};
    int changes = 0;
};

TEST_F(CoolTab, UserSwitchesPagesUnlessTheTabIsDisabledOrTheDialogRefuses) {
    EXPECT_EQ(ShownPages(), "100");
    // The choice counts as the user's, so it is the first of the two changes counted below.
    Run(L":choose 228 Сетки\n:set 261 7");
    EXPECT_EQ(ShownPages(), "001");
    EXPECT_EQ(pages[2].GetDlgItemText(261), L"7");
    EXPECT_EQ(FindLayoutFaults(dialog), L"");

    // Both calls return the earlier state: tab 1, whose id is 11, was enabled before the first and
    // is disabled by the second.
    EXPECT_TRUE(tabs.EnableTabById(11, false));
    EXPECT_FALSE(tabs.EnableTab(1, false));
    SaveForReview(dialog, L"tabs");
    Click(1);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    tabs.SetFocus();
    // One of the two presses passes over the disabled tab 1, from 2 to 0; the other finds no tab
    // further left and changes nothing. Together with the script's choice that makes two changes.
    Run(L":key Left\n:key Left");
    EXPECT_EQ(ShownPages(), "100");
    EXPECT_EQ(changes, 2);
    // At the first tab Left does not wrap round to the last one, and Down moves nothing.
    Run(L":key Left\n:key Down");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(changes, 2);

    // A true result refuses the change. Both the click on tab 2 and End, which leads to the last
    // tab, ask for index 2, so the selection and the counter stay as they were.
    dialog.OnNotification<NMTABCHANGING>(228, TCN_SELCHANGING, [](NMTABCHANGING& next) { return next.index == 2; });
    Click(2);
    Run(L":key End");
    EXPECT_EQ(ShownPages(), "100");
    EXPECT_EQ(changes, 2);
}

// A click on another tab takes the keyboard to its page unless the strip has it; a click on the current tab gives
// it to the strip, so that the arrows go on from there.
TEST_F(CoolTab, AClickOnTheCurrentTabGivesTheStripTheKeyboardAndTheStripKeepsIt) {
    const auto edit = [this](int page) { return pages[page].GetDlgItem(261); };
    // The keyboard starts inside a page, so the first click takes it to the edit of the new page.
    // By the click on tab 2 the strip has it and keeps it.
    edit(0)->SetFocus();
    Click(1);
    EXPECT_EQ(CWnd::GetFocus(), edit(1));
    Click(1);
    EXPECT_EQ(CWnd::GetFocus(), &tabs);
    Click(2);
    EXPECT_EQ(CWnd::GetFocus(), &tabs);
    Run(L":key Left");
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(CWnd::GetFocus(), &tabs);

    // With this style a click on the current tab leaves the keyboard in the page.
    tabs.ModifyCoolStyle(0, CCoolTab::kNoFocusOnClick);
    edit(1)->SetFocus();
    Click(1);
    EXPECT_EQ(CWnd::GetFocus(), edit(1));
}

TEST_F(CoolTab, SelectionByCodeIsQuietAndSkipsDisabledTabs) {
    // Made by Create and not by taking over a control, yet it reports the stock window class. The
    // first tab added becomes the current one, and the second does not change that.
    CCoolTab fresh;
    fresh.Create(WS_CHILD | WS_VISIBLE, {0, 0, 300, 100}, &dialog, 229);
    EXPECT_EQ(fresh.GetWindowClass(), L"SysTabControl32");
    EXPECT_TRUE(fresh.HasStyle(WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    EXPECT_NE(fresh.SendMessage(TCM_GETTOOLTIPS), 0);
    fresh.AddTab(L"Один");
    fresh.AddTab(L"Два");
    EXPECT_EQ(fresh.GetCurSel(), 0);

    tabs.SetCurSel(1);
    // Disabling the current tab does not move the selection away from it.
    tabs.EnableTab(1, false);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    // SetCurSel returns the index that was current before. Asking for the disabled tab 1 leaves 2
    // current, which is seen from the 2 that the next message returns.
    EXPECT_EQ(tabs.SetCurSel(2), 1);
    EXPECT_EQ(tabs.SetCurSel(1), 2);
    EXPECT_EQ(tabs.SendMessage(TCM_SETCURSEL, 0), 2);
    EXPECT_EQ(tabs.SendMessage(TCM_GETCURSEL), 0);
    EXPECT_EQ(ShownPages(), "100");
    EXPECT_EQ(changes, 0);
}

TEST_F(CoolTab, DeletingATabLeavesTheCurrentIndexAndThePages) {
    // The current tab has id 11 at index 1. When tab 0 goes, the selection follows its tab to
    // index 0. When that tab goes too, index 0 stays current and now means id 12, but page 1
    // remains shown. Without any tab the index is -1.
    tabs.SetCurSel(1);
    EXPECT_FALSE(tabs.DeleteTab(3));
    tabs.DeleteTab(0);
    EXPECT_EQ(tabs.GetTabId(tabs.GetCurSel()), 11u);
    tabs.DeleteTab(0);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(tabs.GetTabId(0), 12u);
    EXPECT_EQ(ShownPages(), "010");
    EXPECT_TRUE(tabs.DeleteTabById(12));
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(CoolTab, FixedWidthsStandOutOverlapAndCarryTips) {
    tabs.DeleteAllTabs();
    UINT id = 0;
    for (const wchar_t* tip : {L"первая", L"вторая", L"третья"}) {
        _tsheetstruct tab{.id = ++id, .tooltip = tip};
        tabs.AddTabItem(&tab);
    }
    tabs.SetTabHeight(20);
    // Here the wParam is a tab's index and the low word of the lParam its width. The high word, 40
    // in the call for tab 2, leaves the height of 20 alone, and the result is the earlier width.
    for (int i = 0; i < 2; ++i) tabs.SendMessage(TCM_SETITEMSIZE, i, 40);
    const int measured = tabs.GetTabRect(2).Width();
    EXPECT_EQ(tabs.SendMessage(TCM_SETITEMSIZE, 2, 40 << 16 | 80), measured);
    EXPECT_EQ(tabs.GetTabRect(2).Width(), 80);
    tabs.SendMessage(TCM_SETITEMSIZE, 2, 40);
    CRect rect;
    EXPECT_TRUE(tabs.SendMessage(TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect)));
    // The fixed widths put the tabs at 2, 42 and 82, each 40 wide. The current one grows by 2
    // pixels at either end, so tab 0 spans 0 to 44 and overlaps tab 1 by 2.
    EXPECT_EQ(rect, CRect(0, 0, 44, 20));
    EXPECT_EQ(tabs.GetTabRect(1), CRect(42, 0, 82, 20));
    EXPECT_EQ(tabs.GetTabRect(2), CRect(82, 0, 122, 20));
    rect = {10, 30, 110, 130};
    // True asks for the window rectangle around a given page area. It adds 2 pixels on the left,
    // right and bottom, and 22 above: the strip's 20 and 2 more. So 30 becomes 8.
    EXPECT_EQ(tabs.SendMessage(TCM_ADJUSTRECT, true, reinterpret_cast<LPARAM>(&rect)), 0);
    EXPECT_EQ(rect, CRect(8, 8, 112, 132));
    EXPECT_EQ(tabs.GetToolTipAt({100, 10}), L"третья");

    // The trapezoid look makes neighbours overlap further, so tab 2 begins at 77 instead of 82.
    tabs.ApplyTrapezoidStyle();
    EXPECT_EQ(tabs.GetTabRect(2).left, 77);
    // Null empties the tip of this tab; the others keep theirs.
    tabs.SetTabTooltip(0, nullptr);
    EXPECT_EQ(tabs.GetTabTooltip(0), L"");
    EXPECT_EQ(tabs.GetTabTooltip(1), L"вторая");
    EXPECT_EQ(tabs.GetToolTipAt(tabs.GetTabRect(1).CenterPoint()), L"вторая");
}

TEST_F(CoolTab, TabsThatDoNotFitScrollOnEverySide) {
    // With the fixture's three this makes twelve tabs, so 11 is the last index.
    for (int i = 0; i < 9; ++i) tabs.AddTab(L"План " + std::to_wstring(i));
    tabs.ApplyDialogStyle();
    for (const UINT side : {CCoolTab::kTop, CCoolTab::kBottom, CCoolTab::kLeft, CCoolTab::kRight}) {
        tabs.ModifyCoolStyle(CCoolTab::kSideMask, side);
        tabs.SetCurSel(11);
        // The intersection equals the tab's own rectangle only if the tab lies wholly inside the
        // strip, so selecting it must have scrolled it into view.
        EXPECT_EQ(tabs.GetTabRect(11) & tabs.GetStripRect(false), tabs.GetTabRect(11)) << side;
        tabs.SetCurSel(0);
        SaveForReview(dialog, L"tabs-side" + std::to_wstring(side));
        const CSize spin = tabs.Spin().GetRectInParent().Size();
        EXPECT_EQ(spin, tabs.IsHorizontal() ? CSize(30, 16) : CSize(16, 30)) << side;
        // One step forward from the start; the direction flag is true for a horizontal strip and
        // false for a vertical one. At most 4 pixels of tab 0 may remain, counted across or down,
        // which is why either size will do.
        tabs.Spin().UserStep(tabs.IsHorizontal());
        EXPECT_TRUE((tabs.GetTabRect(0) & tabs.GetStripRect(false)).Width() <= 4 ||
                    (tabs.GetTabRect(0) & tabs.GetStripRect(false)).Height() <= 4);
    }
    // With room for the twelve tabs nothing has to scroll, so the spin control is hidden.
    tabs.SetWindowSize({1000, 1000});
    EXPECT_FALSE(tabs.Spin().IsWindowVisible());
}

TEST_F(CoolTab, TextIsEditedInPlace) {
    int began = 0;
    std::wstring ended;
    // The comma counts the call and then returns whether the id is 11, which refuses an edit of
    // tab 1. Without the edit style the parent is not even asked, so the counter is still 0 after
    // the first try.
    dialog.OnNotification<NMTABLABEL>(228, CTN_BEGINLABELEDIT, [&](NMTABLABEL& tab) { return ++began, tab.id == 11; });
    dialog.OnNotification<NMTABLABEL>(228, CTN_ENDLABELEDIT, [&](NMTABLABEL& tab) { ended = tab.Text(); });
    EXPECT_FALSE(tabs.EditTab(0));
    EXPECT_EQ(began, 0);

    tabs.ModifyCoolStyle(0, CCoolTab::kEditLabels);
    EXPECT_FALSE(tabs.EditTab(1));
    const int width = tabs.GetTabRect(0).Width();
    tabs.SetFocus();
    // The typed letter replaces the whole title, so the tab becomes narrower while the text is
    // still being edited.
    Run(L":key F2\n:key ж");
    EXPECT_LT(tabs.GetTabRect(0).Width(), width);
    // Two pixels inside the label, which begins two pixels inside the current tab.
    const CRect tab = tabs.GetTabRect(0);
    EXPECT_EQ(tabs.GetDlgItem(CCoolTab::kLabelEditId)->GetRectInParent(),
              CRect(tab.left + 4, tab.top + 4, tab.right - 4, tab.bottom - 2));
    SaveForReview(dialog, L"tabs-label-edit");
    // Esc puts the old title back, and the parent hears of the end with that old text. A click on
    // another tab instead keeps what was typed.
    Run(L":key Esc");
    EXPECT_EQ(Text(0), L"Основные");
    EXPECT_EQ(ended, L"Основные");
    Run(L":key F2\n:key я");
    Click(1);
    EXPECT_EQ(tabs.ScriptPrint(), L"я\nВыборка\nСетки");
    EXPECT_EQ(ended, L"я");
}

TEST_F(CoolTab, PageSlidesInUntilItFillsItsPlace) {
    // Read before the style is set, as the place the page must fill in the end.
    const CRect place = pages[0].GetRectInParent();
    tabs.ModifyCoolStyle(0, CCoolTab::kSlidePages);
    tabs.SetCurSel(2);
    // Going to a later tab, the page enters at the right edge with its first 25 pixels; going back
    // to an earlier one below, it enters at the left.
    EXPECT_EQ(pages[2].GetRectInParent(), CRect(place.right - 25, place.top, place.right, place.bottom));
    // Twenty ticks of 50 ms make one second of test time. The timers have to be moved on by hand,
    // and RunPending then lets the messages be handled.
    for (int tick = 0; tick < 20; ++tick) {
        AdvanceTimers(std::chrono::milliseconds(50));
        RunPending();
    }
    EXPECT_EQ(pages[2].GetRectInParent(), place);
    tabs.SetCurSel(0);
    EXPECT_EQ(pages[0].GetRectInParent(), CRect(place.left, place.top, place.left + 25, place.bottom));
}

TEST_F(CoolTab, AnswersTheStockItemMessagesFromItsOwnTabs) {
    const auto send = [this](UINT message, WPARAM index, auto* item) {
        return tabs.SendMessage(message, index, reinterpret_cast<LPARAM>(item));
    };
    EXPECT_EQ(tabs.SendMessage(TCM_GETITEMCOUNT), 3);
    wchar_t wide[4];
    // The buffer size includes the terminator, so 4 leaves room for three letters. The 5 in lParam
    // is there to be overwritten by the tab's own value, 0.
    TCITEMW item{.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, .pszText = wide, .cchTextMax = 4, .lParam = 5};
    EXPECT_TRUE(send(TCM_GETITEMW, 1, &item));
    EXPECT_EQ(std::wstring(wide), L"Выб");
    EXPECT_EQ(item.iImage, -1);
    EXPECT_EQ(item.lParam, 0);
    EXPECT_FALSE(send(TCM_GETITEMW, 3, &item));
    EXPECT_FALSE(send(TCM_GETITEMW, 0, static_cast<TCITEMW*>(nullptr)));
    char narrow[5];
    TCITEMA ansi{.mask = TCIF_TEXT, .pszText = narrow, .cchTextMax = 5};
    EXPECT_TRUE(send(TCM_GETITEMA, 2, &ansi));
    EXPECT_EQ(std::string(narrow), ToAnsi(L"Сетк"));

    // The tab of the shown page loses it, id and all, and the page stays shown.
    TCITEMW replaced{.mask = TCIF_TEXT | TCIF_PARAM, .pszText = const_cast<wchar_t*>(L"Узлы"), .lParam = -2};
    EXPECT_TRUE(send(TCM_SETITEMW, 0, &replaced));
    EXPECT_EQ(tabs.GetTabId(0), 0u);
    EXPECT_EQ(ShownPages(), "100");
    // Tab 0 has no page now, so leaving it does not hide the first page. The second page is shown
    // on the way and hidden again on return.
    tabs.SetCurSel(1);
    tabs.SetCurSel(0);
    EXPECT_EQ(ShownPages(), "100");
    item = {.mask = TCIF_PARAM};
    send(TCM_GETITEMW, 0, &item);
    // The -2 set above comes back as the unsigned 32-bit value, without its sign extended into a
    // wider LPARAM.
    EXPECT_EQ(item.lParam, 0xFFFFFFFE);
    std::string bytes = ToAnsi(L"Балки и фермы");
    // When setting text too, cchTextMax limits what is read: 5 characters of the longer string,
    // with no terminator among them.
    TCITEMA ansiText{.mask = TCIF_TEXT, .pszText = bytes.data(), .cchTextMax = 5};
    EXPECT_TRUE(send(TCM_SETITEMA, 2, &ansiText));
    EXPECT_EQ(Text(2), L"Балки");

    // The mask is left at zero, so the text is not taken, but the image is. The new tab gets its
    // index, 1, as its id, and tab 0 stays current.
    TCITEMW inserted{.pszText = const_cast<wchar_t*>(L"Новая"), .iImage = 3, .lParam = 9};
    EXPECT_TRUE(send(TCM_INSERTITEMW, 1, &inserted));
    EXPECT_EQ(tabs.GetTabId(1), 1u);
    EXPECT_EQ(tabs.GetTabImage(1), 3);
    EXPECT_EQ(Text(1), L"");
    EXPECT_FALSE(send(TCM_INSERTITEMW, 1, static_cast<TCITEMW*>(nullptr)));
    EXPECT_EQ(tabs.SendMessage(TCM_GETCURSEL), 0);

    // Messages the control leaves alone reach the empty stock control beneath it.
    TCHITTESTINFO hit{tabs.GetTabRect(0).CenterPoint()};
    // The point lies in the middle of tab 0, yet the answer is -1 because the stock control holds
    // no items. In the same way the ANSI insertion below goes past the control's own tabs, and
    // their count stays 4.
    EXPECT_EQ(send(TCM_HITTEST, 0, &hit), -1);
    TCITEMA stock{.mask = TCIF_TEXT, .pszText = narrow};
    send(TCM_INSERTITEMA, 0, &stock);
    EXPECT_EQ(tabs.SendMessage(TCM_GETITEMCOUNT), 4);

    EXPECT_NE(tabs.SendMessage(TCM_GETTOOLTIPS), 0);
    EXPECT_EQ(tabs.SendMessage(TCM_GETEXTENDEDSTYLE), 0);
    EXPECT_TRUE(tabs.SendMessage(TCM_DELETEITEM, 3));
    EXPECT_EQ(tabs.SendMessage(TCM_DELETEALLITEMS), 0);
    EXPECT_EQ(tabs.SendMessage(TCM_GETITEMCOUNT), 0);
    EXPECT_EQ(tabs.SendMessage(TCM_GETCURFOCUS), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(CoolTab, TakesOverAStockTabControlWithItsItems) {
    const DialogTemplate stockDialog{3, L"Стандарт", Column{Tabs(228).Size(300, 80), Edit(261)}, 0, resources};
    CDialog other(stockDialog);
    other.Create();
    CWnd& stock = *other.GetDlgItem(228);
    EXPECT_EQ(stock.GetWindowClass(), L"SysTabControl32");
    for (const wchar_t* text : {L"Лист 1", L"Лист 2"}) {
        TCITEMW item{.mask = TCIF_TEXT | TCIF_PARAM, .pszText = const_cast<wchar_t*>(text), .lParam = 70};
        // Index 2 lies past the end both times, so the stock control appends and the sheets keep
        // their order.
        stock.SendMessage(TCM_INSERTITEMW, 2, reinterpret_cast<LPARAM>(&item));
    }
    stock.SendMessage(TCM_SETCURSEL, 1);

    CCoolTab taken;
    // An edit is not a tab control and is refused. So is the second takeover further down, where
    // the fixture's strip already has a control and this one is already taken.
    EXPECT_FALSE(taken.SubclassTabCtrl(*other.GetDlgItem(261)));
    EXPECT_TRUE(taken.SubclassTabCtrl(stock, CCoolTab::kEditLabels));
    EXPECT_FALSE(tabs.SubclassTabCtrl(stock));
    EXPECT_EQ(taken.ScriptPrint(), L"Лист 1\nЛист 2");
    EXPECT_EQ(taken.GetCurSel(), 1);
    // The items of a stock control carry no id, so each takes over its index as one; their lParam
    // becomes the tab's data.
    EXPECT_EQ(taken.GetTabId(1), 1u);
    EXPECT_EQ(taken.GetWindowClass(), L"SysTabControl32");
    _tsheetstruct second;
    EXPECT_TRUE(taken.GetTabItem(1, &second));
    EXPECT_EQ(second.data, 70u);
    // A failed call clears the structure as well: the id was 1 after the call before and is 0 now.
    EXPECT_FALSE(taken.GetTabItem(2, &second));
    EXPECT_EQ(second.id, 0u);
    EXPECT_TRUE(taken.EditTab(0));
}

TEST_F(CoolTab, MakesTheViewsOfItsTabs) {
    CountingView::made = 0;
    // Neither a missing class nor one that is not a window makes a tab, so the count stays 3.
    EXPECT_FALSE(tabs.AddTabView(L"Пусто", nullptr));
    EXPECT_FALSE(tabs.AddTabView(L"Не окно", &RuntimeClassOf<CCmdTarget>()));
    EXPECT_EQ(tabs.GetItemCount(), 3);
    EXPECT_TRUE(tabs.AddTabView(L"Вид", &RuntimeClassOf<CountingView>()));
    // The view is made at once when the tab is added, not when the tab is first chosen.
    EXPECT_EQ(CountingView::made, 1);
    Run(L":choose 228 Вид");
    _tsheetstruct view;
    tabs.GetTabItem(3, &view);
    ASSERT_TRUE(view.page);
    EXPECT_EQ(view.id, UINT(-1));
    EXPECT_EQ(view.page.Get()->GetParent(), &dialog);
    EXPECT_TRUE(view.page.Get()->IsWindowVisible());
    // The new view is not among the fixture's pages, so no digit stands for it; the zeros show
    // that the first page was hidden.
    EXPECT_EQ(ShownPages(), "000");
}

TEST_F(CoolTab, SettingsKeepTheirOwnRules) {
    CCoolTab fresh;
    // The setters return the value before: 9 is the initial padding, and the -10 is kept as given,
    // not raised to 0.
    EXPECT_EQ(fresh.SetTabPadding(-10), 9);
    EXPECT_EQ(fresh.SetTabPadding(0), -10);
    // The old style is returned. With true as the last argument the bit 0x10 is dropped, as the
    // second call still returns the initial style; with false it is stored, as the third call
    // shows by changing nothing.
    EXPECT_EQ(fresh.ModifyCoolStyle(0x10, 0x10, true), CCoolTab::kScrollBackOnSize);
    EXPECT_EQ(fresh.ModifyCoolStyle(0x10, 0x10, false), CCoolTab::kScrollBackOnSize);
    EXPECT_EQ(fresh.ModifyCoolStyle(0, 0), CCoolTab::kScrollBackOnSize | 0x10);

    tabs.SetTabHeight(30);
    // The lock holds against both SetTabHeight, which returns the 30 in force, and the dialog
    // look.
    tabs.ModifyCoolStyle(0, CCoolTab::kLockHeight);
    EXPECT_EQ(tabs.SetTabHeight(40), 30);
    tabs.ApplyDialogStyle();
    EXPECT_EQ(tabs.GetTabRect(0).Height(), 30);

    const std::wstring longText(600, L'ш');
    _tsheetstruct tab;
    tab.SetText(longText);
    tabs.AddTabItem(&tab);
    EXPECT_EQ(Text(3), longText.substr(0, 511));

    tabs.SetColor(CCoolTab::kBackground, RGB(1, 2, 3));
    EXPECT_EQ(tabs.GetColor(CCoolTab::kBackground), RGB(1, 2, 3));
    // An index past the last colour is ignored and answered with 0. Null for the whole set brings
    // back the system colours.
    EXPECT_EQ(tabs.SetColor(CCoolTab::kColorCount, 0), 0u);
    tabs.SetColors(nullptr);
    EXPECT_EQ(tabs.GetColor(CCoolTab::kBackground), SystemColorEntry(COLOR_BTNFACE));
}

TEST_F(CoolTab, ImagesWidenTheirTabsAndRaiseTheStrip) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    CCoolImageList* icons = CCoolImageList::Create(16, 24);
    // CLR_NONE leaves no pixel transparent, so the whole icon is red and easy to find in the
    // painted tab.
    CCoolImageList::AddMasked(icons, CBitmap({16, 24}, kRed), CLR_NONE);
    tabs.SetTabHeight(20);
    const int width = tabs.GetTabRect(1).Width();
    EXPECT_EQ(tabs.SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(icons)), 0);
    EXPECT_EQ(tabs.SendMessage(TCM_GETIMAGELIST), reinterpret_cast<LRESULT>(icons));
    // The icon is 24 pixels high and needs 6 more around it, so the strip grows from 20 to 30.
    EXPECT_EQ(tabs.GetTabRect(1).Height(), 30);
    EXPECT_EQ(tabs.GetImageSize(), CSize(16, 24));
    EXPECT_EQ(tabs.SetTabImage(1, 0), -1);
    EXPECT_EQ(tabs.GetTabRect(1).Width(), width + 16);
    EXPECT_TRUE(Shows(1, kRed));
    EXPECT_EQ(tabs.SetImageList(icons, 3), nullptr);

    // A disabled tab takes its picture from the disabled list, or engraves the normal one.
    tabs.EnableTab(1, false);
    EXPECT_FALSE(Shows(1, kRed));
    // False, because there was no disabled list to replace; the second call replaces this one and
    // returns true.
    EXPECT_FALSE(tabs.SetImageList(CImageList(CBitmap({16, 24}, kBlue), 16), CCoolTab::kDisabledImages));
    EXPECT_TRUE(Shows(1, kBlue));
    EXPECT_TRUE(tabs.SetImageList(CImageList(CBitmap({16, 24}, kRed), 16), CCoolTab::kDisabledImages));
    EXPECT_NE(tabs.GetImageList(CCoolTab::kDisabledImages), nullptr);

    // Without a list in the lParam the message takes the icons away and returns them. They were
    // only lent to the control, so the test destroys them.
    EXPECT_EQ(tabs.SendMessage(TCM_SETIMAGELIST), reinterpret_cast<LRESULT>(icons));
    EXPECT_EQ(tabs.GetImageList(CCoolTab::kNormalImages), nullptr);
    CCoolImageList::Destroy(icons);
}

// The lightest and the darkest grey inside a tab, its outline and slanted ends left out.
std::pair<int, int> GreysInside(CCoolTab& tabs, int index, int ends = 4) {
    CBitmap picture(tabs.GetClientRect().Size());
    CDC dc(picture);
    tabs.Paint(dc);
    CRect inside = tabs.GetTabRect(index);
    inside.DeflateRect(ends, 4);
    // Starts the wrong way round, lightest 0 and darkest 255, so that the first pixel sets both.
    // The three channels are compared one by one, so a pure red would count as both 255 and 0.
    std::pair<int, int> greys{0, 255};
    for (int y = inside.top; y < inside.bottom; ++y) {
        for (int x = inside.left; x < inside.right; ++x) {
            const COLORREF color = picture.GetPixel({x, y});
            for (const int channel : {int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)}) {
                greys = {std::max(greys.first, channel), std::min(greys.second, channel)};
            }
        }
    }
    return greys;
}

TEST_F(CoolTab, ADisabledTabsTextIsEngraved) {
    constexpr int kFace = 240;    // COLOR_BTNFACE
    constexpr int kShadow = 160;  // COLOR_BTNSHADOW
    EXPECT_LT(GreysInside(tabs, 1).second, kShadow);

    // In the light pen with the shadow above it to the left, so some of the light shows.
    tabs.EnableTab(1, false);
    // The darkest value is now exactly the shadow, so no pixel of the dark text is left. Disabling
    // the whole control below does the same to tab 2.
    EXPECT_EQ(GreysInside(tabs, 1), std::pair(255, kShadow));
    EXPECT_LT(GreysInside(tabs, 2).second, kShadow);
    tabs.EnableWindow(false);
    EXPECT_EQ(GreysInside(tabs, 2), std::pair(255, kShadow));
    tabs.EnableWindow(true);

    // The dialog look's light pen is the text's colour, and its shadow the face's: both become the button shadow.
    tabs.ApplyDialogStyle();
    // The wider margin of 10 leaves out the slanted ends of the dialog look. The lightest value is
    // now the face, so no white is left from the engraving.
    EXPECT_EQ(GreysInside(tabs, 1, 10), std::pair(kFace, kShadow));
}

// Where two tabs overlap the lower index is hit, but the mouse lights only an enabled one.
TEST_F(CoolTab, TheMouseLightsAnEnabledTabThroughADisabledOne) {
    constexpr COLORREF kHotFace = RGB(255, 0, 0);
    tabs.ApplyTrapezoidStyle();
    tabs.SetColor(CCoolTab::kFaceColors + CCoolTab::kHot, kHotFace);
    const CRect third = tabs.GetTabRect(2);
    // Near the bottom left of tab 2, where the slanted ends cross. The assertion makes sure that
    // the point is still within tab 1, or the rest would test nothing.
    const CPoint overlap(third.left + 2, third.bottom - 3);
    ASSERT_LT(overlap.x, tabs.GetTabRect(1).right);
    const auto hotAtCentre = [&](int index) {
        CBitmap picture(tabs.GetClientRect().Size());
        CDC dc(picture);
        tabs.Paint(dc);
        const CRect tab = tabs.GetTabRect(index);
        // Just below the top edge, in the middle of the tab, where the face colour is not covered
        // by its text.
        return picture.GetPixel({tab.CenterPoint().x, tab.top + 4}) == kHotFace;
    };
    tabs.SendMessage(WM_MOUSEMOVE, 0, PackPoint(overlap));
    EXPECT_TRUE(hotAtCentre(1));
    EXPECT_FALSE(hotAtCentre(2));
    tabs.EnableTab(1, false);
    tabs.SendMessage(WM_MOUSEMOVE, 0, PackPoint(overlap));
    EXPECT_FALSE(hotAtCentre(1));
    EXPECT_TRUE(hotAtCentre(2));
    Click(0);
    // The hit goes by index and not by state: the press finds disabled tab 1 and is lost, although
    // tab 2 was lit at the same point.
    tabs.SendMessage(WM_LBUTTONDOWN, 0, PackPoint(overlap));
    EXPECT_EQ(tabs.GetCurSel(), 0);
}

// The parent draws an owner-drawn tab and says where it may be hit.
TEST_F(CoolTab, TheParentDrawsAndHitsAnOwnerDrawnTab) {
    struct Drawing : CDialog {
        using CDialog::CDialog;
        void OnDrawItem(CWnd& control, const DRAWITEMSTRUCT& item) override {
            // The items are kept as copies, so they can be looked at once the painting is over.
            if (item.CtlType == ODT_TAB && item.hwndItem == control.GetSafeHwnd()) drawn.push_back(item);
        }
        std::vector<DRAWITEMSTRUCT> drawn;
    };
    Drawing parent{kDialog};
    parent.Create();
    CCoolTab owned;
    owned.SubclassDlgItem(228, parent);
    owned.AddTab(L"Обычная");
    _tsheetstruct drawnTab{.id = 7, .flags = _tsheetstruct::kOwnerDrawn, .data = 42};
    owned.AddTabItem(&drawnTab);
    const CRect tab = owned.GetTabRect(1);
    // The parent narrows the tab to its left half: x must lie before the centre. The result of 1
    // is sent with the answer left in the structure.
    parent.OnNotification<NMTABHITTEST>(228, CTN_HITTEST, [tab](NMTABHITTEST& test) {
        test.hit = test.point.x < tab.CenterPoint().x;
        return 1;
    });

    CBitmap picture(owned.GetClientRect().Size());
    CDC dc(picture);
    owned.Paint(dc);
    // One entry for two tabs, as the ordinary tab is drawn by the control itself.
    ASSERT_EQ(parent.drawn.size(), 1u);
    EXPECT_EQ(parent.drawn[0].itemID, 1);
    EXPECT_EQ(parent.drawn[0].itemData, 42);
    EXPECT_EQ(parent.drawn[0].rcItem, tab);
    EXPECT_EQ(parent.drawn[0].itemAction, ODA_DRAWENTIRE);

    // 3 pixels inside the right edge lies in the tab's rectangle but in the half that the parent
    // rejects, so tab 0 stays current. The same distance from the left edge selects tab 1.
    owned.SendMessage(WM_LBUTTONDOWN, 0, PackPoint({tab.right - 3, tab.CenterPoint().y}));
    EXPECT_EQ(owned.GetCurSel(), 0);
    owned.SendMessage(WM_LBUTTONDOWN, 0, PackPoint({tab.left + 3, tab.CenterPoint().y}));
    EXPECT_EQ(owned.GetCurSel(), 1);
}

}  // namespace
