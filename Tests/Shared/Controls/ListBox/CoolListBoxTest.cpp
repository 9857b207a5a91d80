#include "Platform/Os/Format.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Controls/ListBox/CoolListBox.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

using namespace std::chrono_literals;

constexpr int kList = 264;
constexpr int kShownItems = 10;

struct CoolListBox : HostTest {
    CoolListBox() {
        dialog.OnSelChange(kList, [this] { ++changes; });
        dialog.OnDoubleClick(kList, [this] { ++doubleClicks; });
        dialog.Create();
        list.SubclassDlgItem(kList, dialog);
        list.SetWindowSize({120, kShownItems * (CFont().LineHeight() + 1) + 4});
        dialog.ShowWindow(SW_SHOW);
        list.SetFocus();
    }

    void Fill(int count) {
        for (int number = 0; number < count; ++number) list.AddString(Format(L"Поз. %03d", number));
    }
    CPoint On(int index) const { return list.GetItemRect(index).CenterPoint(); }
    CCoolScrollBar& Bar(size_t index) const { return static_cast<CCoolScrollBar&>(*list.GetChildren()[index]); }
    static void Mouse(CWnd& window, UINT message, CPoint point) {
        SetCursorPos(window.ClientToScreen(point));
        window.SendMessage(message, 0, PackPoint(point));
    }
    static void Wait(std::chrono::milliseconds time) {
        AdvanceTimers(time);
        RunPending();
    }
    static CWnd* Tip() {
        for (CWnd* window : TopLevelWindows()) {
            if ((window->GetExStyle() & WS_EX_TRANSPARENT) && window->IsWindowVisible()) return window;
        }
        return nullptr;
    }
    static CBitmap Picture(CWnd& window) {
        CBitmap bitmap(window.GetClientRect().Size());
        CDC dc(bitmap);
        window.Paint(dc);
        return bitmap;
    }

    DialogTemplate form{1, L"Список", ui::Column{ui::ListBox(kList).Sorted().Size(200, 200), ui::OkCancel()}};
    CDialog dialog{form};
    CCoolListBox list;
    int changes = 0;
    int doubleClicks = 0;
};

TEST_F(CoolListBox, TheCurrentIndexFollowsItsItemThroughSorting) {
    list.AddString(L"в", 7);
    Run(L":choose 264 в\n:doubleclick 264");
    EXPECT_EQ(list.AddString(L"Б"), 0);
    EXPECT_EQ(list.AddString(L"б"), 1);
    list.SetItemText(0, L"я");
    EXPECT_EQ(list.AddString(L"г"), 2);

    EXPECT_EQ(ControlText(kList), L"б\nв\nг\nя");
    EXPECT_EQ(list.GetItemData(list.GetCurSel()), 7);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(CoolListBox, HoldsItemsWithoutAWindowAndFindsWholeTextsOnly) {
    list.AddString(L"К10");
    list.SetCurSel(0);
    dialog.DestroyWindow();
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.AddString(L"К1"), 1);
    EXPECT_EQ(list.SelectString(-1, L"к1"), 1);
    EXPECT_EQ(list.FindString(0, L"К10"), -1);
    EXPECT_EQ(list.SetCurSel(5), 1);
    EXPECT_EQ(list.DeleteString(5), -1);
    for (const auto& [index, length] : {std::pair{0, 3}, {1, 2}, {2, -1}, {-1, -1}}) {
        EXPECT_EQ(list.GetTextLen(index), length) << index;
    }
    EXPECT_EQ(list.GetText(2), L"") << "a bad index has an empty text";
    EXPECT_EQ(list.ToggleSel(0), -1) << "only a list of multiple selection toggles";
}

TEST_F(CoolListBox, AListTakenOverAgainGetsItsBarsAndItsTipBack) {
    Fill(30);
    dialog.DestroyWindow();
    EXPECT_FALSE(list.GetListBoxChildWnd().IsWindow());
    dialog.Create();
    list.SubclassDlgItem(kList, dialog);
    list.SetWindowSize({120, kShownItems * (CFont().LineHeight() + 1) + 4});
    EXPECT_TRUE(list.GetListBoxChildWnd().IsWindow());
    EXPECT_TRUE(Bar(0).HasStyle(WS_VISIBLE) && Bar(0).HasStyle(SBS_VERT));
    EXPECT_FALSE(Bar(1).HasStyle(WS_VISIBLE));
    EXPECT_EQ(list.GetCount(), 30);
}

TEST_F(CoolListBox, AfterDeletingTheSuccessorCanBeSelectedAndTheViewStaysInTheList) {
    Fill(12);
    list.SetCurSel(11);
    EXPECT_EQ(list.GetTopIndex(), 2);
    list.DeleteString(11);
    EXPECT_EQ(list.GetCurSel(), 10);
    list.SetCurSel(5);
    list.DeleteString(5);
    EXPECT_EQ(list.GetCurSel(), 5);
    EXPECT_THAT(list.GetSelItems(), IsEmpty());
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_FALSE(Bar(0).IsWindowVisible());
    Mouse(list, WM_LBUTTONDOWN, On(5));
    EXPECT_THAT(list.GetSelItems(), ElementsAre(5));
}

TEST_F(CoolListBox, KeysSelectAndWithCtrlOnlyScroll) {
    Fill(30);
    const struct {
        UINT key;
        bool ctrl;
        int current, top;
    } steps[] = {{VK_HOME, false, -1, 0},  {VK_DOWN, false, 0, 0},    {VK_NEXT, false, 8, 0},   {VK_NEXT, false, 16, 7},
                 {VK_DOWN, true, 16, 8},   {VK_END, true, 16, 20},    {VK_LEFT, false, 15, 15}, {VK_END, false, 29, 20},
                 {VK_DOWN, false, 29, 20}, {VK_PRIOR, false, 21, 20}, {VK_HOME, false, 0, 0}};
    for (const auto& step : steps) {
        SetKeyDown(VK_CONTROL, step.ctrl);
        DeliverKeyPress(step.key);
        EXPECT_EQ(std::pair(list.GetCurSel(), list.GetTopIndex()), std::pair(step.current, step.top)) << step.key;
    }
    EXPECT_EQ(changes, 7);
    list.SendMessage(WM_MOUSEWHEEL, PackCommand(-WHEEL_DELTA, 0));
    EXPECT_EQ(list.GetTopIndex(), 3);
}

TEST_F(CoolListBox, DraggingPastTheEdgeGoesOnByItselfAndIsReportedAtTheRelease) {
    Fill(30);
    Mouse(list, WM_LBUTTONDOWN, On(2));
    Mouse(list, WM_MOUSEMOVE, On(8));
    const CPoint below{10, list.GetClientRect().bottom + 35};
    Mouse(list, WM_MOUSEMOVE, below);
    EXPECT_EQ(list.GetCurSel(), 12);
    Wait(100ms);
    EXPECT_EQ(list.GetCurSel(), 16);
    EXPECT_EQ(changes, 0);
    Mouse(list, WM_LBUTTONUP, below);
    Wait(1s);
    EXPECT_EQ(list.GetCurSel(), 16);
    EXPECT_EQ(changes, 1);
}

TEST_F(CoolListBox, ClicksAndSpaceToggleWithMultipleSelection) {
    list.ModifyStyle(0, LBS_MULTIPLESEL);
    Fill(5);
    for (const int index : {1, 3, 4, 1}) Mouse(list, WM_LBUTTONDOWN, On(index));
    DeliverKeyPress(VK_DOWN);
    DeliverKeyPress(VK_SPACE);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(2, 3, 4));
    EXPECT_EQ(list.ToggleSel(2), 1);
    EXPECT_EQ(list.ToggleSel(0), 0);
    EXPECT_EQ(list.ToggleSel(5), -1);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(0, 3, 4));
}

TEST_F(CoolListBox, AStrayedThumbGoesBackAndAnArrowRepeatsOnlyUnderTheMouse) {
    Fill(100);
    CCoolScrollBar& bar = Bar(0);
    const int bottom = bar.GetClientRect().bottom;
    Mouse(bar, WM_LBUTTONDOWN, {8, 20});
    Mouse(bar, WM_MOUSEMOVE, {8, bottom});
    EXPECT_EQ(list.GetTopIndex(), 90);
    Mouse(bar, WM_MOUSEMOVE, {-40, bottom});
    Mouse(bar, WM_LBUTTONUP, {-40, bottom});
    EXPECT_EQ(list.GetTopIndex(), 0);

    Mouse(bar, WM_LBUTTONDOWN, {8, bottom - 5});
    Wait(400ms);
    EXPECT_EQ(list.GetTopIndex(), 1) << "one step at once, the next after a delay";
    Wait(55ms);
    EXPECT_EQ(list.GetTopIndex(), 2);
    Mouse(bar, WM_MOUSEMOVE, {-5, bottom - 5});
    Wait(400ms);
    EXPECT_EQ(list.GetTopIndex(), 2);
    Mouse(bar, WM_LBUTTONUP, {-5, bottom - 5});
    Mouse(bar, WM_LBUTTONDOWN, {8, bottom - 20});
    EXPECT_EQ(list.GetTopIndex(), 11);
}

TEST_F(CoolListBox, ATipShowsAnItemThatDoesNotFit) {
    list.AddString(L"Балка");
    list.AddString(L"Двутавры стальные горячекатаные с параллельными гранями");
    Mouse(list, WM_MOUSEMOVE, On(1));
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetWindowRect().TopLeft(), list.ClientToScreen(list.GetItemRect(1).TopLeft()));
    EXPECT_GT(Tip()->GetClientRect().Width(), CFont().TextExtent(list.GetText(1)).cx);
    EXPECT_EQ(Picture(*Tip()).GetPixel({0, 0}), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_TRUE(list.HasFocus());
    Mouse(list, WM_MOUSEMOVE, On(0));
    EXPECT_EQ(Tip(), nullptr);

    list.SetHorizontalExtent(-1);
    DeliverKeyPress(VK_RIGHT);
    EXPECT_NE(Tip(), nullptr);
    list.ResetContent();
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(CoolListBox, PaintsEachStateInItsColours) {
    constexpr COLORREF kMark = RGB(255, 255, 200);
    Fill(30);
    list.SetHorizontalExtent(300);
    list.SetColor(CCoolListBox::kDisabledText, RGB(0, 0, 255));
    list.SetColor(CCoolListBox::kDisabledBackground, kMark);
    list.SetItemDisabled(1, true);
    list.SetItemDisabled(2, true);
    list.SetCurSel(2);
    Mouse(list, WM_MOUSEMOVE, On(4));
    SaveForReview(dialog, L"CoolListBox");
    list.SetFlatBorder();
    SaveForReview(dialog, L"CoolListBoxFlat");

    const CBitmap picture = Picture(list);
    const auto background = [&](int index) { return picture.GetPixel({90, On(index).y}); };
    EXPECT_EQ(background(0), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(background(1), kMark);
    EXPECT_EQ(background(2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(list.GetItemRect(0).TopLeft(), (CPoint{1, 1}));
    EXPECT_EQ(picture.GetPixel(list.GetClientRect().BottomRight() - CPoint{8, 8}), GetSysColor(COLOR_BTNFACE));
}

TEST_F(CoolListBox, ItemsOfDifferentHeightsAreHitAndScrolledIntoView) {
    const int usual = list.GetItemHeight(-1);
    Fill(kShownItems);
    list.SetItemHeight(1, 2 * usual);
    list.SetItemHeight(9, 4 * usual);
    EXPECT_EQ(list.GetItemRect(2).top, 2 + 3 * usual);
    EXPECT_EQ(list.ItemFromPoint({10, 1 + 3 * usual}), 1);
    list.SetCurSel(9);
    EXPECT_EQ(list.GetTopIndex(), 3);

    list.SetItemHeight(-1, usual);
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(list.SelItemRange(true, 7, 99), 3);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(7, 8, 9));
}

TEST_F(CoolListBox, TellsTheParentOfHoveringAndDragging) {
    std::vector<int> codes;
    for (int code = CCoolListBox::kHotItemChanged; code <= CCoolListBox::kDraggedToItem; ++code) {
        dialog.OnControl(kList, code, [&codes, code] { codes.push_back(code); });
    }
    Fill(3);
    Mouse(list, WM_MOUSEMOVE, On(0));
    Mouse(list, WM_MOUSEMOVE, On(0));
    Mouse(list, WM_LBUTTONDOWN, On(0));
    Mouse(list, WM_MOUSEMOVE, On(2));
    Mouse(list, WM_LBUTTONUP, On(2));
    EXPECT_THAT(codes, ElementsAre(51, 52, 51, 54, 53));
}

TEST_F(CoolListBox, TabStopsWidenAnItemAndRedrawingCanBeHeldBack) {
    list.ModifyStyle(0, LBS_USETABSTOPS);
    list.AddString(L"1\t2");
    list.SetTabStops({200});
    list.SetHorizontalExtent(-1);
    int last = 0;
    Bar(1).GetScrollRange(nullptr, &last);
    EXPECT_EQ(last + 1, 200 + CFont().TextExtent(L"2").cx + 6);

    Picture(list);
    list.SetRedraw(false);
    list.SendMessage(WM_SETREDRAW, 0, 0);
    list.SendMessage(WM_SETREDRAW, 1, 0);
    list.SetSel(0);
    EXPECT_FALSE(list.NeedsPaint());
    list.SetRedraw(true);
    list.SetSel(0, false);
    EXPECT_TRUE(list.NeedsPaint());
}

TEST_F(CoolListBox, TheParentDrawsTheItemsOfAnOwnerDrawnList) {
    struct Parent : CWnd {
        void OnDrawItem(CWnd&, const DRAWITEMSTRUCT& item) override {
            drawn.emplace_back(item.itemData, item.itemState);
        }
        std::vector<std::pair<LPARAM, UINT>> drawn;
    } parent;
    parent.Create(WS_CHILD, {0, 0, 100, 100}, &dialog);
    CCoolListBox owned;
    owned.Create(WS_CHILD | LBS_OWNERDRAWFIXED, {0, 0, 100, 100}, &parent);
    owned.AddString(L"а", 7);
    owned.AddString(L"б", 8);
    owned.SetCurSel(0);
    owned.SetItemDisabled(1, true);
    Picture(owned);
    EXPECT_THAT(parent.drawn, ElementsAre(testing::Pair(7, ODS_SELECTED), testing::Pair(8, ODS_GRAYED | ODS_DISABLED)));
}

}  // namespace
