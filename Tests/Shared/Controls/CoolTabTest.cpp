#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Controls/CoolTab.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

using namespace ui;

Resources resources;
const DialogTemplate kPage{2, L"", Column{Row{L"Высота", Edit(261)}, Space(120)}, 0, resources};
const DialogTemplate kDialog{1, L"Вкладки", Column{Tabs(228, {2}).Width(330), OkCancel()}, 0, resources};

struct CoolTab : HostTest {
    void SetUp() override {
        HostTest::SetUp();
        dialog.Create();
        tabs.SubclassDlgItem(228, dialog);
        const wchar_t* titles[] = {L"Основные", L"Выборка", L"Сетки"};
        for (int i = 0; i < 3; ++i) {
            pages[i].CreatePage(dialog);
            tabs.AddTab(titles[i], 10 + i, &pages[i]);
        }
        dialog.OnNotification(228, TCN_SELCHANGE, [this] { ++changes; });
        dialog.ShowWindow(SW_SHOW);
    }

    std::string ShownPages() const {
        std::string shown;
        for (const CDialog& page : pages) shown += page.IsWindowVisible() ? '1' : '0';
        return shown;
    }
    void Click(int index) { tabs.SendMessage(WM_LBUTTONDOWN, 0, PackPoint(tabs.GetTabRect(index).CenterPoint())); }

    CDialog dialog{kDialog};
    CCoolTab tabs;
    CDialog pages[3]{CDialog(kPage), CDialog(kPage), CDialog(kPage)};
    int changes = 0;
};

TEST_F(CoolTab, UserSwitchesPagesUnlessTheTabIsDisabledOrTheDialogRefuses) {
    EXPECT_EQ(ShownPages(), "100");
    Run(L":choose 228 Сетки\n:set 261 7");
    EXPECT_EQ(ShownPages(), "001");
    EXPECT_EQ(pages[2].GetDlgItemText(261), L"7");
    EXPECT_EQ(FindLayoutFaults(dialog), L"");

    tabs.EnableTabById(11, false);
    SaveForReview(dialog, L"tabs");
    Click(1);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    tabs.SetFocus();
    Run(L":key Left\n:key Left");
    EXPECT_EQ(ShownPages(), "100");
    EXPECT_EQ(changes, 2);

    dialog.OnNotification<NMTABCHANGING>(228, TCN_SELCHANGING, [](NMTABCHANGING& next) { return next.index == 2; });
    Click(2);
    Run(L":key End");
    EXPECT_EQ(ShownPages(), "100");
    EXPECT_EQ(changes, 2);
}

TEST_F(CoolTab, DeletingKeepsTheCurrentTabOrShowsItsNeighbour) {
    tabs.SetCurSel(2);
    tabs.SetTabText(2, L"Каркасы");
    EXPECT_FALSE(tabs.DeleteTab(3));
    tabs.DeleteTab(0);
    EXPECT_EQ(tabs.GetTabId(tabs.GetCurSel()), 12);
    tabs.DeleteTabById(12);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(ShownPages(), "010");
    tabs.DeleteTab(0);
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(CoolTab, CurrentTabStandsOutAndSlantedTabsOverlap) {
    for (int i = 0; i < 3; ++i) tabs.SetTabItem(i, {.flags = _tsheetstruct::kFixedWidth, .width = 40, .tooltip = L"т"});
    tabs.SetTabHeight(20);
    EXPECT_EQ(tabs.GetTabRect(0), CRect(0, 0, 44, 20));
    EXPECT_EQ(tabs.GetTabRect(2), CRect(82, 0, 122, 20));
    EXPECT_EQ(tabs.AdjustRect(true, {10, 30, 110, 130}), CRect(8, 8, 112, 132));
    tabs.ApplyTrapezoidStyle();
    EXPECT_EQ(tabs.GetTabRect(2).left, 77);
    EXPECT_EQ(tabs.GetToolTipAt({119, 18}), L"т");
    EXPECT_EQ(tabs.GetToolTipAt({121, 3}), L"");
}

TEST_F(CoolTab, TabsThatDoNotFitScrollOnEverySide) {
    for (int i = 0; i < 9; ++i) tabs.AddTab(L"План " + std::to_wstring(i));
    tabs.ApplyDialogStyle();
    for (const UINT side : {CCoolTab::kTop, CCoolTab::kBottom, CCoolTab::kLeft, CCoolTab::kRight}) {
        tabs.ModifyCoolStyle(CCoolTab::kSideMask, side);
        tabs.SetCurSel(11);
        EXPECT_EQ(tabs.GetTabRect(11) & tabs.GetStripRect(false), tabs.GetTabRect(11)) << side;
        tabs.SetCurSel(0);
        SaveForReview(dialog, L"tabs-side" + std::to_wstring(side));
        tabs.Item<CSpinButtonCtrl>(CCoolTab::kSpinId).UserStep(tabs.IsHorizontal());
        EXPECT_TRUE((tabs.GetTabRect(0) & tabs.GetStripRect(false)).Width() <= 4 ||
                    (tabs.GetTabRect(0) & tabs.GetStripRect(false)).Height() <= 4);
    }
    tabs.SetWindowSize({1000, 1000});
    EXPECT_FALSE(tabs.Item(CCoolTab::kSpinId).IsWindowVisible());
}

TEST_F(CoolTab, TextIsEditedInPlace) {
    EXPECT_FALSE(tabs.EditTab(0));
    tabs.ModifyCoolStyle(0, CCoolTab::kEditLabels);
    const int width = tabs.GetTabRect(0).Width();
    tabs.SetFocus();
    Run(L":key F2\n:key ж");
    EXPECT_LT(tabs.GetTabRect(0).Width(), width);
    Run(L":key Esc");
    EXPECT_EQ(tabs.GetTabItem(0).text, L"Основные");
    Run(L":key F2\n:key я");
    Click(1);
    EXPECT_EQ(tabs.ScriptPrint(), L"я\nВыборка\nСетки");
}

TEST_F(CoolTab, PageSlidesInUntilItFillsItsPlace) {
    const CRect place = pages[0].GetRectInParent();
    tabs.ModifyCoolStyle(0, CCoolTab::kSlidePages);
    tabs.SetCurSel(2);
    EXPECT_EQ(pages[2].GetRectInParent(), CRect(place.right - 25, place.top, place.right, place.bottom));
    for (int tick = 0; tick < 20; ++tick) {
        AdvanceTimers(std::chrono::milliseconds(50));
        RunPending();
    }
    EXPECT_EQ(pages[2].GetRectInParent(), place);
}

}  // namespace
