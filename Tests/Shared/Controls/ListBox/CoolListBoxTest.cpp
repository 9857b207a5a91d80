/*
 * Drives a list box control inside a dialog and checks what it answers, what it paints and what it
 * tells its parent. The fixture creates the dialog, lets the list take over the template's control
 * and gives it room for ten rows, so a test starts with an empty, sorted list that has the focus.
 * Tests act through methods, window messages, keys and the mouse, then read back the selection,
 * the top index or single pixels of a painted bitmap. Time passes when a test advances the timers,
 * so repeats come at fixed moments.
 */
#include "Platform/Os/Format.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Controls/ControlDrawing.h"
#include "Shared/Controls/ListBox/CoolListBox.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

using namespace std::chrono_literals;

constexpr int kList = 264;
// Rows in view at the usual height. Scrolling expectations follow from it: with 30 items the
// greatest top index is 30 - 10 = 20.
constexpr int kShownItems = 10;

struct CoolListBox : HostTest {
    CoolListBox() {
        // The handlers count into members, which are already initialised because the constructor
        // body runs after all of them.
        dialog.OnSelChange(kList, [this] { ++changes; });
        dialog.OnDoubleClick(kList, [this] { ++doubleClicks; });
        dialog.Create();
        // The list takes over a control that has to exist, so this comes after Create.
        list.SubclassDlgItem(kList, dialog);
        // Ten rows of one text line plus one pixel, and 4 for the two frame lines above and the
        // two below. A change here shifts the top indexes expected in the tests.
        list.SetWindowSize({120, kShownItems * (CFont().LineHeight() + 1) + 4});
        dialog.ShowWindow(SW_SHOW);
        // DeliverKeyPress names no window, so the list needs the focus for keys to reach it.
        list.SetFocus();
    }

    void Fill(int count) {
        // Three digits keep the text order equal to the number order, so in this sorted list item
        // n stands at index n.
        for (int number = 0; number < count; ++number) list.AddString(Format(L"Поз. %03d", number));
    }
    CRect RectOf(int index) const {
        CRect rect;
        // For an index of -1 the rectangle comes back empty, and a test relies on it.
        list.GetItemRect(index, rect);
        return rect;
    }
    CPoint On(int index) const { return RectOf(index).CenterPoint(); }
    // Index 0 is the vertical bar and 1 the horizontal one. The cast is unchecked, so the index
    // must be one of these two.
    CCoolScrollBar& Bar(size_t index) const { return static_cast<CCoolScrollBar&>(*list.GetChildren()[index]); }
    static void Mouse(CWnd& window, UINT message, CPoint point) {
        // The cursor is moved as well as the message sent, because the list also looks at where
        // the cursor is, for instance when it is told that the mouse has left.
        SetCursorPos(window.ClientToScreen(point));
        window.SendMessage(message, 0, PackPoint(point));
    }
    static void Wait(std::chrono::milliseconds time) {
        // The timers are moved on first and the pending work is run after, so a test sees the
        // effect of the ticks as soon as this returns.
        AdvanceTimers(time);
        RunPending();
    }
    static CWnd* Tip() {
        for (CWnd* window : TopLevelWindows()) {
            // The tip is recognised by its transparent style among the top-level windows, and a
            // hidden one counts as none. Tests ask again after a step, since the window found
            // earlier may be gone.
            if ((window->GetExStyle() & WS_EX_TRANSPARENT) && window->IsWindowVisible()) return window;
        }
        return nullptr;
    }
    static CBitmap Picture(CWnd& window) {
        // A bitmap of the client's size has pixels in the list's own client coordinates, so points
        // from RectOf and On can be used on it directly.
        CBitmap bitmap(window.GetClientRect().Size());
        CDC dc(bitmap);
        window.Paint(dc);
        return bitmap;
    }

    // Declared ahead of the dialog, since members are initialised in this order and the dialog is
    // built from the template.
    DialogTemplate form{1, L"Список", ui::Column{ui::ListBox(kList).Sorted().Size(200, 200), ui::OkCancel()}};
    CDialog dialog{form};
    CCoolListBox list;
    int changes = 0;
    int doubleClicks = 0;
};

TEST_F(CoolListBox, TheCurrentIndexFollowsItsItemThroughSorting) {
    // The data 7 marks this item, so that it can be recognised whatever index it moves to.
    list.AddString(L"в", 7);
    Run(L":choose 264 в\n:doubleclick 264");
    // The new item goes in front, so the current one moves from 0 to 1. The next is equal but for
    // case, goes behind the first and moves it on to 2.
    EXPECT_EQ(list.AddString(L"Б"), 0);
    EXPECT_EQ(list.AddString(L"б"), 1);
    // A new text leaves the item in its place until the next addition sorts the list: then я goes
    // last, в falls back to 1 and г lands between them at 2.
    list.SetItemText(0, L"я");
    EXPECT_EQ(list.AddString(L"г"), 2);

    EXPECT_EQ(ControlText(kList), L"б\nв\nг\nя");
    EXPECT_EQ(list.GetItemData(list.GetCurSel()), 7);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(1));
    // Sorting changed the current index three times, from 0 to 1, 2 and back to 1, yet only the
    // choice made by the script was reported.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(CoolListBox, HoldsItemsWithoutAWindowAndFindsWholeTextsOnly) {
    list.AddString(L"К10");
    list.SetCurSel(0);
    // Without its window the list keeps its items but gives up the current index.
    dialog.DestroyWindow();
    EXPECT_EQ(list.GetCurSel(), -1);
    // К1 would sort ahead of К10, so the index 1 shows that without a window the item is appended.
    EXPECT_EQ(list.AddString(L"К1"), 1);
    // К10 begins with the text sought and is still passed over: the whole text must match, though
    // case does not matter.
    EXPECT_EQ(list.SelectString(-1, L"к1"), 1);
    // The search begins behind index 0 and stops at the last item, so it never comes round to the
    // match at 0.
    EXPECT_EQ(list.FindString(0, L"К10"), -1);
    EXPECT_EQ(list.SetCurSel(5), -1);
    EXPECT_EQ(list.GetCurSel(), 1);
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
    // The new control has the template's size again, so the height of ten rows must be set once
    // more before the bars are judged.
    list.SetWindowSize({120, kShownItems * (CFont().LineHeight() + 1) + 4});
    EXPECT_TRUE(list.GetListBoxChildWnd().IsWindow());
    // 30 items overflow ten rows, so the vertical bar shows. No horizontal extent has been set, so
    // the other one stays hidden.
    EXPECT_TRUE(Bar(0).HasStyle(WS_VISIBLE) && Bar(0).HasStyle(SBS_VERT));
    EXPECT_FALSE(Bar(1).HasStyle(WS_VISIBLE));
    EXPECT_EQ(list.GetCount(), 30);
}

TEST_F(CoolListBox, AfterDeletingTheSuccessorCanBeSelectedAndTheViewStaysInTheList) {
    Fill(12);
    list.SetCurSel(11);
    // The view from 2 to 11 is the first one that includes the last item.
    EXPECT_EQ(list.GetTopIndex(), 2);
    list.DeleteString(11);
    // The deleted item had no successor, so the current index steps back to the new last item.
    EXPECT_EQ(list.GetCurSel(), 10);
    list.SetCurSel(5);
    list.DeleteString(5);
    // The item that moved up to index 5 becomes the current one without being selected; the click
    // at the end of the test selects it.
    EXPECT_EQ(list.GetCurSel(), 5);
    EXPECT_THAT(list.GetSelItems(), IsEmpty());
    // Ten items are left for ten rows, so the view returns to the start and the bar is no longer
    // needed.
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_FALSE(Bar(0).IsWindowVisible());
    Mouse(list, WM_LBUTTONDOWN, On(5));
    EXPECT_THAT(list.GetSelItems(), ElementsAre(5));
}

TEST_F(CoolListBox, KeysSelectAndWithCtrlOnlyScroll) {
    Fill(30);
    // A row gives a key and the current and top index expected after it, going on from where the
    // row before left off. A page moves by 8 items: first from 0 to 8, where the view can stay,
    // then to 16, which puts 7 to 16 in view.
    const struct {
        UINT key;
        bool ctrl;
        int current, top;
    } steps[] = {{VK_HOME, false, -1, 0},  {VK_DOWN, false, 0, 0},    {VK_NEXT, false, 8, 0},   {VK_NEXT, false, 16, 7},
                 {VK_DOWN, true, 16, 8},   {VK_END, true, 16, 20},    {VK_LEFT, false, 15, 15}, {VK_END, false, 29, 20},
                 {VK_DOWN, false, 29, 20}, {VK_PRIOR, false, 21, 20}, {VK_HOME, false, 0, 0}};
    for (const auto& step : steps) {
        // Ctrl is set for every step, so that it does not stay down after the two steps that use
        // it.
        SetKeyDown(VK_CONTROL, step.ctrl);
        DeliverKeyPress(step.key);
        EXPECT_EQ(std::pair(list.GetCurSel(), list.GetTopIndex()), std::pair(step.current, step.top)) << step.key;
    }
    // Of the eleven keys, the first Home finds no current item to move, two with Ctrl only scroll
    // and Down at the end stays at 29, which leaves seven changes.
    EXPECT_EQ(changes, 7);
    // One notch of the wheel towards the user scrolls three items.
    list.SendMessage(WM_MOUSEWHEEL, PackCommand(-WHEEL_DELTA, 0));
    EXPECT_EQ(list.GetTopIndex(), 3);
}

TEST_F(CoolListBox, DraggingPastTheEdgeGoesOnByItselfAndIsReportedAtTheRelease) {
    Fill(30);
    Mouse(list, WM_LBUTTONDOWN, On(2));
    Mouse(list, WM_MOUSEMOVE, On(8));
    const CPoint below{10, list.GetClientRect().bottom + 35};
    Mouse(list, WM_MOUSEMOVE, below);
    // The move itself takes the selection past item 9, the last one in view until now. The timer
    // then goes on to 16 without another message.
    EXPECT_EQ(list.GetCurSel(), 12);
    Wait(100ms);
    EXPECT_EQ(list.GetCurSel(), 16);
    // Items passed on the way are not reported. The release reports once, for the item where the
    // drag ended.
    EXPECT_EQ(changes, 0);
    Mouse(list, WM_LBUTTONUP, below);
    // A further second changes nothing, which shows that the release ended the scrolling.
    Wait(1s);
    EXPECT_EQ(list.GetCurSel(), 16);
    EXPECT_EQ(changes, 1);
}

TEST_F(CoolListBox, ClicksAndSpaceToggleWithMultipleSelection) {
    list.ModifyStyle(0, LBS_MULTIPLESEL);
    Fill(5);
    // The clicks select 1, 3 and 4, and the second click on 1 takes it back, but 1 remains the
    // current index.
    for (const int index : {1, 3, 4, 1}) Mouse(list, WM_LBUTTONDOWN, On(index));
    // Down moves the current index to 2 and leaves the selection alone; Space then selects item 2.
    DeliverKeyPress(VK_DOWN);
    DeliverKeyPress(VK_SPACE);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(2, 3, 4));
    // ToggleSel answers with the state before the toggle: 1 means that item 2 has just been
    // unselected, 0 that item 0 has just been selected.
    EXPECT_EQ(list.ToggleSel(2), 1);
    EXPECT_EQ(list.ToggleSel(0), 0);
    EXPECT_EQ(list.ToggleSel(5), -1);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(0, 3, 4));
}

TEST_F(CoolListBox, AStrayedThumbGoesBackAndAnArrowRepeatsOnlyUnderTheMouse) {
    Fill(100);
    CCoolScrollBar& bar = Bar(0);
    const int bottom = bar.GetClientRect().bottom;
    // 20 pixels down is past the arrow and on the thumb, which stands at the start of the track.
    Mouse(bar, WM_LBUTTONDOWN, {8, 20});
    Mouse(bar, WM_MOUSEMOVE, {8, bottom});
    EXPECT_EQ(list.GetTopIndex(), 90);
    // 40 pixels beside the bar is too far. The thumb returns to where the drag began, and a
    // release out there leaves it at 0.
    Mouse(bar, WM_MOUSEMOVE, {-40, bottom});
    Mouse(bar, WM_LBUTTONUP, {-40, bottom});
    EXPECT_EQ(list.GetTopIndex(), 0);

    Mouse(bar, WM_LBUTTONDOWN, {8, bottom - 5});
    Wait(400ms);
    EXPECT_EQ(list.GetTopIndex(), 1) << "one step at once, the next after a delay";
    Wait(55ms);
    EXPECT_EQ(list.GetTopIndex(), 2);
    // Level with the arrow but beside the bar, so the button is still held and yet nothing
    // repeats.
    Mouse(bar, WM_MOUSEMOVE, {-5, bottom - 5});
    Wait(400ms);
    EXPECT_EQ(list.GetTopIndex(), 2);
    Mouse(bar, WM_LBUTTONUP, {-5, bottom - 5});
    // 20 pixels from the bottom is above the arrow, in the track behind the thumb. A page is the
    // view less one item: 2 + 9 = 11.
    Mouse(bar, WM_LBUTTONDOWN, {8, bottom - 20});
    EXPECT_EQ(list.GetTopIndex(), 11);
}

TEST_F(CoolListBox, ATipShowsAnItemThatDoesNotFit) {
    list.AddString(L"Балка");
    list.AddString(L"Двутавры стальные горячекатаные с параллельными гранями");
    Mouse(list, WM_MOUSEMOVE, On(1));
    ASSERT_NE(Tip(), nullptr);
    // The tip lies exactly over its item and is wider than the text, so the item can be read in
    // full.
    EXPECT_EQ(Tip()->GetWindowRect().TopLeft(), list.ClientToScreen(RectOf(1).TopLeft()));
    EXPECT_GT(Tip()->GetClientRect().Width(), CFont().TextExtent(list.GetText(1)).cx);
    EXPECT_EQ(Picture(*Tip()).GetPixel({0, 0}), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_TRUE(list.HasFocus());
    // The desktop may say the mouse has left when the tip comes up under it; it has left only when it is elsewhere.
    list.SendMessage(WM_MOUSELEAVE);
    EXPECT_NE(Tip(), nullptr);
    // Five pixels to the left of the list, so this time the message that the mouse has left takes
    // effect.
    SetCursorPos(list.ClientToScreen(CPoint{-5, 5}));
    list.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(Tip(), nullptr);
    Mouse(list, WM_MOUSEMOVE, On(1));
    // Here the cursor moves and no message is sent.
    SetCursorPos(list.ClientToScreen(CPoint{-5, 5}));
    Wait(55ms);
    EXPECT_EQ(Tip(), nullptr) << "without a word from the desktop, the timer finds the mouse gone";
    Mouse(list, WM_MOUSEMOVE, On(1));
    // Item 0 fits, so moving onto it takes down the tip of the item before and brings none of its
    // own.
    Mouse(list, WM_MOUSEMOVE, On(0));
    EXPECT_EQ(Tip(), nullptr);

    list.SetHorizontalExtent(-1);
    // The cursor still stands on item 0, which fits, so this tip is due to the key and not to the
    // mouse.
    DeliverKeyPress(VK_RIGHT);
    EXPECT_NE(Tip(), nullptr);
    // The item shown by the tip is gone with the rest, so the tip must go too.
    list.ResetContent();
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(CoolListBox, PaintsEachStateInItsColours) {
    constexpr COLORREF kMark = RGB(255, 255, 200);
    Fill(30);
    // 300 is wider than the window and brings up the horizontal bar in addition to the vertical
    // one. The corner between them is checked at the end.
    list.SetHorizontalExtent(300);
    list.SetColor(CCoolListBox::kDisabledText, RGB(0, 0, 255));
    list.SetColor(CCoolListBox::kDisabledBackground, kMark);
    list.SetItemDisabled(1, true);
    list.SetItemDisabled(2, true);
    // Item 2 is now both disabled and selected; the check of its background shows that the
    // highlight wins.
    list.SetCurSel(2);
    Mouse(list, WM_MOUSEMOVE, On(4));
    SaveForReview(dialog, L"CoolListBox");
    list.SetFlatBorder();
    SaveForReview(dialog, L"CoolListBoxFlat");

    const CBitmap picture = Picture(list);
    // At x = 90 the pixel is to the right of these short texts, so it shows the background and no
    // lettering.
    const auto background = [&](int index) { return picture.GetPixel({90, On(index).y}); };
    EXPECT_EQ(background(0), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(background(1), kMark);
    EXPECT_EQ(background(2), GetSysColor(COLOR_HIGHLIGHT));
    // With one line of frame the items begin at 1, where they begin at 2 in the ordinary look.
    EXPECT_EQ(RectOf(0).TopLeft(), (CPoint{1, 1}));
    EXPECT_EQ(picture.GetPixel(list.GetClientRect().BottomRight() - CPoint{8, 8}), GetSysColor(COLOR_BTNFACE));
}

// A sunken frame: dark above and to the left, light below and to the right, two lines deep unless flat.
TEST_F(CoolListBox, TheFrameIsSunkenAndOneLineDeepInTheFlatLook) {
    // Three items need no scroll bar, which would otherwise cover the right side just inside the
    // frame.
    Fill(3);
    const CSize size = list.GetClientRect().Size();
    // Samples the middle of the left, top, right and bottom sides, in this order, depth pixels in.
    // It paints anew at each call and so sees the flat look once it is set.
    const auto edges = [&](int depth) {
        const CBitmap picture = Picture(list);
        return std::vector<COLORREF>{picture.GetPixel({depth, size.cy / 2}), picture.GetPixel({size.cx / 2, depth}),
                                     picture.GetPixel({size.cx - 1 - depth, size.cy / 2}),
                                     picture.GetPixel({size.cx / 2, size.cy - 1 - depth})};
    };
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_3DHILIGHT);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW), inner = GetSysColor(COLOR_3DLIGHT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_THAT(edges(0), ElementsAre(shadow, shadow, light, light));
    EXPECT_THAT(edges(1), ElementsAre(dark, dark, inner, inner));
    list.SetFlatBorder();
    EXPECT_THAT(edges(0), ElementsAre(shadow, shadow, light, light));
    // Without the second line the background of the list already begins at depth 1.
    EXPECT_THAT(edges(1), ElementsAre(window, window, window, window));
}

TEST_F(CoolListBox, ItemsOfDifferentHeightsAreHitAndScrolledIntoView) {
    const int usual = list.GetItemHeight(-1);
    Fill(kShownItems);
    // Item 1 now takes two rows and item 9 four, so the ten items need 8 + 2 + 4 = 14 rows where
    // ten fit.
    list.SetItemHeight(1, 2 * usual);
    list.SetItemHeight(9, 4 * usual);
    // Above item 2 lie the two frame lines, one row of item 0 and two rows of item 1.
    EXPECT_EQ(RectOf(2).top, 2 + 3 * usual);
    // This is the last pixel line of item 1; the next one down belongs to item 2.
    EXPECT_EQ(list.ItemFromPoint({10, 1 + 3 * usual}), 1);
    list.SetCurSel(9);
    // Item 9 with its four rows and items 3 to 8 with one each make ten rows and just fill the
    // view.
    EXPECT_EQ(list.GetTopIndex(), 3);

    // An index of -1 sets the height of all items, so everything fits again and the view goes back
    // to the start.
    list.SetItemHeight(-1, usual);
    EXPECT_EQ(list.GetTopIndex(), 0);
    // The end is cut to the last item. Item 9 was selected already and still counts among the
    // three.
    EXPECT_EQ(list.SelItemRange(true, 7, 99), 3);
    EXPECT_THAT(list.GetSelItems(), ElementsAre(7, 8, 9));
}

TEST_F(CoolListBox, TellsTheParentOfHoveringAndDragging) {
    std::vector<int> codes;
    for (int code = CCoolListBox::kHotItemChanged; code <= CCoolListBox::kDraggedToItem; ++code) {
        // The list of codes is captured by reference, but the code by copy, because the loop
        // variable has moved on by the time a notice arrives.
        dialog.OnControl(kList, code, [&codes, code] { codes.push_back(code); });
    }
    Fill(3);
    Mouse(list, WM_MOUSEMOVE, On(0));
    // A second move on the same item brings no further 51: the code comes twice for three moves.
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
    // With -1 the list measures its widest item instead of taking a given width.
    list.SetHorizontalExtent(-1);
    int last = 0;
    Bar(1).GetScrollRange(nullptr, &last);
    // The 2 starts at the tab stop, 200 pixels in, and 6 pixels are added to the text. The range
    // counts from 0, so its last position is the width less one.
    EXPECT_EQ(last + 1, 200 + CFont().TextExtent(L"2").cx + 6);

    // Painting first leaves nothing pending, so that NeedsPaint speaks for the steps that follow.
    Picture(list);
    list.SetRedraw(false);
    // The method and the message share one count: two holds and one release leave redrawing held
    // back.
    list.SendMessage(WM_SETREDRAW, 0, 0);
    list.SendMessage(WM_SETREDRAW, 1, 0);
    list.SetSel(0);
    EXPECT_FALSE(list.NeedsPaint());
    list.SetRedraw(true);
    // Once the second hold is released, a fresh change of the selection asks for painting again.
    list.SetSel(0, false);
    EXPECT_TRUE(list.NeedsPaint());
}

TEST_F(CoolListBox, TheParentDrawsTheItemsOfAnOwnerDrawnList) {
    struct Parent : CWnd {
        // Notes the data and the state of the items in the order they are drawn, and paints
        // nothing itself.
        void OnDrawItem(CWnd&, const DRAWITEMSTRUCT& item) override {
            drawn.emplace_back(item.itemData, item.itemState);
        }
        std::vector<std::pair<LPARAM, UINT>> drawn;
    } parent;
    parent.Create(WS_CHILD, {0, 0, 100, 100}, &dialog);
    // Declared after its parent, so it is destroyed first.
    CCoolListBox owned;
    owned.Create(WS_CHILD | LBS_OWNERDRAWFIXED, {0, 0, 100, 100}, &parent);
    owned.AddString(L"а", 7);
    owned.AddString(L"б", 8);
    owned.SetCurSel(0);
    owned.SetItemDisabled(1, true);
    Picture(owned);
    EXPECT_THAT(parent.drawn, ElementsAre(testing::Pair(7, ODS_SELECTED), testing::Pair(8, ODS_GRAYED | ODS_DISABLED)));
}

TEST_F(CoolListBox, EachOperationAnswersWithItsResult) {
    Fill(5);
    // In order: each step may rely on the ones before it.
    const struct {
        const char* call;
        // Called in the loop after the table, not while the table is built. Results of different
        // types become LPARAM, so that one comparison serves all rows.
        std::function<LPARAM()> step;
        LPARAM result;
    } steps[] = {
        {"SetCurSel 2", [&] { return list.SetCurSel(2); }, 1},
        {"SetCurSel on the current", [&] { return list.SetCurSel(2); }, -1},
        {"SetCurSel past the end", [&] { return list.SetCurSel(5); }, -1},
        {"GetCurSel after a refused one", [&] { return list.GetCurSel(); }, 2},
        {"GetSel of the current", [&] { return list.GetSel(2); }, 1},
        {"GetSel of a bad index", [&] { return list.GetSel(5); }, -1},
        {"SetSel of another, any style", [&] { return list.SetSel(4, true); }, 0},
        {"SetSel again", [&] { return list.SetSel(4, true); }, 1},
        {"SetSel -1 is no index", [&] { return list.SetSel(-1, true); }, -1},
        {"GetSelCount", [&] { return list.GetSelCount(); }, 2},
        {"SetCurSel -1 clears all", [&] { return list.SetCurSel(-1); }, -1},
        {"GetSelCount after", [&] { return list.GetSelCount(); }, 0},
        {"SelItemRange to the end", [&] { return list.SelItemRange(true, 1, -1); }, 4},
        {"SelItemRange past the end", [&] { return list.SelItemRange(true, 0, 99); }, 5},
        {"SelItemRange from -1", [&] { return list.SelItemRange(true, -1, 3); }, -1},
        {"SetItemDisabled", [&] { return list.SetItemDisabled(1, true); }, 0},
        {"SetItemDisabled again", [&] { return list.SetItemDisabled(1, false); }, 1},
        {"SetItemDisabled of a bad index", [&] { return list.SetItemDisabled(5, true); }, -1},
        {"GetItemDisabled of a bad index", [&] { return list.GetItemDisabled(-2); }, -1},
        {"SetItemData keeps 32 bits", [&] { return list.SetItemData(3, 0x1'0000'0007); }, 3},
        {"GetItemData", [&] { return list.GetItemData(3); }, 7},
        {"SetItemData of a bad index", [&] { return list.SetItemData(5, 1); }, -1},
        {"GetItemData of a bad index", [&] { return list.GetItemData(5); }, -1},
        {"SetItemHeight of one", [&] { return list.SetItemHeight(2, 30); }, 2},
        {"SetItemHeight of all", [&] { return list.SetItemHeight(-1, 14); }, 5},
        {"SetItemHeight of a bad index", [&] { return list.SetItemHeight(7, 14); }, -1},
        {"GetItemHeight of a bad index", [&] { return list.GetItemHeight(7); }, -1},
        {"SetTopIndex of a bad index", [&] { return list.SetTopIndex(5); }, -1},
        {"SetTopIndex when all fit", [&] { return list.SetTopIndex(1); }, 0},
        {"SetTabStops", [&] { return list.SetTabStops({40, 80}); }, 1},
        {"SetTabStops clearing", [&] { return list.SetTabStops({}); }, 0},
        {"SetHorizontalExtent", [&] { return list.SetHorizontalExtent(300); }, 0},
        {"SetHorizontalExtent again", [&] { return list.SetHorizontalExtent(-1); }, 300},
        {"GetItemWidth of a bad index", [&] { return list.GetItemWidth(5); }, -1},
        {"ToggleSel in single selection", [&] { return list.ToggleSel(0); }, -1},
        {"DeleteString", [&] { return list.DeleteString(0); }, 4},
        {"DeleteString of a bad index", [&] { return list.DeleteString(4); }, -1},
        {"InsertString past the end appends", [&] { return list.InsertString(9, L"Поз. 000"); }, 4},
        {"SortItems follows the item", [&] { return list.SortItems(4); }, 0},
        {"FindString after the start, no wrap", [&] { return list.FindString(0, L"поз. 000"); }, -1},
    };
    for (const auto& [call, step, result] : steps) EXPECT_EQ(step(), result) << call;

    std::wstring text = L"old";
    EXPECT_EQ(list.GetText(7, text), -1);
    // A bad index empties the text passed in, so no old value is left to be mistaken for an
    // answer.
    EXPECT_EQ(text, L"");
    EXPECT_EQ(list.GetText(0, text), 8);
    // The answer is the text replaced. The item stays at index 0, although its new text would sort
    // last.
    EXPECT_EQ(list.SetItemText(0, L"Поз. 100"), L"Поз. 000");
    EXPECT_EQ(list.SetItemText(7, L"x"), L"");
    int buffer[2] = {-1, -1};
    // All five items were selected, one was deleted, and the inserted one was sorted to index 0,
    // so 1 to 4 are the selected ones.
    EXPECT_EQ(list.GetSelItems(2, buffer), 2) << "four are selected, two fit";
    EXPECT_THAT(buffer, ElementsAre(1, 2)) << "the inserted item came unselected";
    // With no room or no buffer, the answer is the number selected instead of the number copied.
    EXPECT_EQ(list.GetSelItems(0, buffer), 4);
    EXPECT_EQ(list.GetSelItems(2, nullptr), 4);
}

TEST_F(CoolListBox, TheRectangleOfAnItemDependsOnTheTopAndTheView) {
    Fill(20);
    const int height = list.GetItemHeight(-1);
    // The result is 1 for an item in view, 0 for one out of view and -1 for a bad index. The first
    // item below the ten rows still counts as 1, the one after it as 0.
    const struct {
        int top, index, result;
        CRect rect;
    } cases[] = {
        {0, 0, 1, {2, 2, 0, 2 + height}},
        {0, kShownItems, 1, {2, 2 + kShownItems * height, 0, 2 + (kShownItems + 1) * height}},  // just below
        {0, kShownItems + 1, 0, {}},
        {0, 20, -1, {}},
        {0, -1, -1, {}},
        {3, 2, 0, {}},  // above the top
        {3, 3, 1, {2, 2, 0, 2 + height}},
    };
    for (const auto& [top, index, result, rect] : cases) {
        list.SetTopIndex(top);
        // Starts with values that no case expects, so that a rectangle left unwritten is noticed.
        CRect got{9, 9, 9, 9};
        EXPECT_EQ(list.GetItemRect(index, got), result) << index << " from " << top;
        if (result == 1) {
            // Left and right are not compared, so the 0 given for the right side in the table is
            // no expectation.
            EXPECT_EQ(std::pair(got.top, got.bottom), std::pair(rect.top, rect.bottom)) << index << " from " << top;
        } else if (result == -1 || index < top) {
            // Items above the top and bad indexes clear the rectangle. For an item too far below,
            // such as 11 from top 0, nothing is checked.
            EXPECT_EQ(got, CRect()) << index << " from " << top;
        }
    }
    list.SetTopIndex(3);
    // The point is in the second row of the view, one item after the top index 3.
    EXPECT_EQ(list.ItemFromPoint({10, 2 + height + 1}), 4);
    EXPECT_EQ(list.ItemFromPoint({10, 1}), -1) << "the frame";
}

TEST_F(CoolListBox, TheMessagesOfAListBoxAreAnsweredFromItsOwnItems) {
    // The sorted template: texts come out in order, a null text is an empty one.
    const auto send = [this](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return list.SendMessage(message, wParam, lParam);
    };
    const auto text = [](const wchar_t* value) { return reinterpret_cast<LPARAM>(value); };
    // The steps build on each other. Three additions are sorted in, with the empty text first, and
    // two insertions go to the end. Deleting index 0 later removes the empty text and moves the
    // others down by one.
    const struct {
        const char* call;
        UINT message;
        WPARAM wParam;
        // LB_SELITEMRANGE takes the first index in the low word and the last in the high word,
        // here 1 and 0xFFFF.
        LPARAM lParam;
        // For a bad index LB_GETITEMDATA answers 0xFFFFFFFF as a 32-bit value, which is not the -1
        // that LB_SETITEMDATA gives.
        LRESULT result;
    } steps[] = {
        {"add", LB_ADDSTRING, 0, text(L"Ригель"), 0},
        {"add before", LB_ADDSTRING, 0, text(L"балка"), 0},
        {"add null", LB_ADDSTRING, 0, 0, 0},
        {"insert past the end", LB_INSERTSTRING, 99, text(L"Стойка"), 3},
        {"insert -1 appends", LB_INSERTSTRING, static_cast<WPARAM>(-1), text(L"Прогон"), 4},
        {"count", LB_GETCOUNT, 0, 0, 5},
        {"length", LB_GETTEXTLEN, 1, 0, 5},
        {"length of a bad index", LB_GETTEXTLEN, 5, 0, -1},
        {"select", LB_SETCURSEL, 3, 0, 1},
        {"select the current", LB_SETCURSEL, 3, 0, -1},
        {"current", LB_GETCURSEL, 0, 0, 3},
        {"caret", LB_GETCARETINDEX, 0, 0, 3},
        {"caret moves the current", LB_SETCARETINDEX, 2, 0, 1},
        {"selected", LB_GETSEL, 2, 0, 1},
        {"selected, bad index", LB_GETSEL, 9, 0, -1},
        {"mark, index in lParam", LB_SETSEL, 1, 4, 0},
        {"mark of a bad index", LB_SETSEL, 1, 9, -1},
        {"marked", LB_GETSELCOUNT, 0, 0, 2},
        {"range to 0xFFFF is to the end", LB_SELITEMRANGE, 1, 1 | (0xFFFF << 16), 4},
        {"marked after", LB_GETSELCOUNT, 0, 0, 4},
        {"data keeps 32 bits", LB_SETITEMDATA, 0, 0x5'0000'0009, 0},
        {"data", LB_GETITEMDATA, 0, 0, 9},
        {"data of a bad index", LB_GETITEMDATA, 5, 0, 0xFFFFFFFF},
        {"data, bad index", LB_SETITEMDATA, 5, 1, -1},
        {"height", LB_SETITEMHEIGHT, 1, 20, 1},
        {"height read", LB_GETITEMHEIGHT, 1, 0, 20},
        {"height of a bad index", LB_GETITEMHEIGHT, 5, 0, -1},
        {"extent", LB_SETHORIZONTALEXTENT, 400, 0, 0},
        {"extent read", LB_GETHORIZONTALEXTENT, 0, 0, 400},
        {"top, all in view", LB_SETTOPINDEX, 2, 0, 0},
        {"top read", LB_GETTOPINDEX, 0, 0, 0},
        {"top, bad index", LB_SETTOPINDEX, 5, 0, -1},
        {"delete", LB_DELETESTRING, 0, 0, 4},
        {"delete a bad index", LB_DELETESTRING, 4, 0, -1},
        {"redraw held back answers 0", WM_SETREDRAW, 0, 0, 0},
        {"and let go", WM_SETREDRAW, 1, 0, 0},
    };
    for (const auto& [call, message, wParam, lParam, result] : steps) {
        EXPECT_EQ(send(message, wParam, lParam), result) << call;
    }
    // Прогон comes last although it would sort ahead of Ригель, because an inserted item keeps the
    // place it was given.
    EXPECT_EQ(ControlText(kList), L"балка\nРигель\nСтойка\nПрогон");

    // Filled beforehand, so that the empty text for a bad index is seen to be written.
    wchar_t buffer[16] = L"zzzz";
    EXPECT_EQ(send(LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 6);
    EXPECT_EQ(std::wstring(buffer), L"Ригель");
    EXPECT_EQ(send(LB_GETTEXT, 7, reinterpret_cast<LPARAM>(buffer)), 0) << "a bad index copies an empty text";
    EXPECT_EQ(buffer[0], L'\0');

    int selected[2] = {-1, -1};
    EXPECT_EQ(send(LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(selected)), 2);
    // Items 1 to 4 were selected before the deletion and are 0 to 3 now; two of them fit.
    EXPECT_THAT(selected, ElementsAre(0, 1));

    CRect rect{1, 1, 1, 1};
    EXPECT_EQ(send(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect)), 1);
    CRect expected;
    list.GetItemRect(0, expected);
    EXPECT_EQ(rect, expected);
    // The height was set at index 1 and followed its item to index 0 when the empty text was
    // deleted.
    EXPECT_EQ(rect.Height(), 20);
    EXPECT_EQ(send(LB_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&rect)), -1);
    EXPECT_EQ(rect, CRect());

    const int stops[] = {100};
    list.ModifyStyle(0, LBS_USETABSTOPS);
    EXPECT_EQ(send(LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(stops)), 1);
    // This addition also puts the inserted items in order, and the searches expect the indexes
    // that result.
    send(LB_ADDSTRING, 0, text(L"а\tб"));
    EXPECT_GT(list.GetItemWidth(0), 100);
    EXPECT_EQ(send(LB_SETTABSTOPS, 0, 0), 0);

    // The searches of a stock list box: from the item after the start round to it, without regard to case.
    EXPECT_EQ(ControlText(kList), L"а\tб\nбалка\nПрогон\nРигель\nСтойка") << "sorted again before the addition";
    // From 3 the search for риг starts at 4, goes round and ends with its match at 3 itself. The
    // exact search refuses стой, a mere beginning, while LB_SELECTSTRING accepts one, unlike the
    // method SelectString.
    const struct {
        UINT message;
        WPARAM startAfter;
        const wchar_t* text;
        LRESULT result;
    } searches[] = {{LB_FINDSTRING, 3, L"риг", 3},
                    {LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), L"стойка", 4},
                    {LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), L"стой", -1},
                    {LB_SELECTSTRING, static_cast<WPARAM>(-1), L"Прог", 2}};
    for (const auto& [message, startAfter, searched, result] : searches) {
        EXPECT_EQ(send(message, startAfter, text(searched)), result) << message;
    }
    // LB_SELECTSTRING also made the item it found the current one.
    EXPECT_EQ(send(LB_GETCURSEL), 2);
    EXPECT_EQ(send(LB_RESETCONTENT), 0);
    EXPECT_EQ(send(LB_GETCOUNT), 0);
    EXPECT_EQ(send(LB_GETCURSEL), -1);
}

TEST_F(CoolListBox, TheOwnStyleWordGivesTheFlatLookTheTipsAndTheFrames) {
    // SetColor answers with the former entry, which is how the entry of a flat bar is read. The 0
    // written in its place affects just this local bar.
    const auto flatColor = [] {
        CCoolScrollBar flat;
        flat.SetFlatColors();
        return flat.SetColor(CCoolScrollBar::ColorIndex(CCoolScrollBar::kNormal, CCoolScrollBar::kArrowBevel), 0);
    }();
    const auto barColor = [this](size_t index) {
        const int at = CCoolScrollBar::ColorIndex(CCoolScrollBar::kNormal, CCoolScrollBar::kArrowBevel);
        // Reading overwrites the entry, so it has to be put back at once or the bar would keep 0
        // and later checks would read that.
        const COLORREF entry = Bar(index).SetColor(at, 0);
        Bar(index).SetColor(at, entry);
        return entry;
    };
    EXPECT_EQ(list.GetCoolStyle(), 0x54000000u);
    EXPECT_NE(barColor(0), flatColor);
    list.SetFlatBorder();
    // The flat look is the bit 0x02000000 of the style word, and it reaches the colours of both
    // bars.
    EXPECT_EQ(list.GetCoolStyle(), 0x56000000u);
    EXPECT_EQ(barColor(0), flatColor);
    EXPECT_EQ(barColor(1), flatColor);
    EXPECT_EQ(RectOf(-1), CRect());
    list.AddString(L"Балка");
    EXPECT_EQ(RectOf(0).TopLeft(), (CPoint{1, 1})) << "one line of frame";

    // The style carries over from row to row, so former repeats the value of now in the row above.
    // Removing wins over adding: kFlat given as both turns 0x56000000 into 0x54000000.
    const struct {
        UINT remove, add, former, now;
    } changes[] = {
        {0, 0, 0x56000000, 0x56000000},
        {CCoolListBox::kFlat, CCoolListBox::kFlat, 0x56000000, 0x54000000},  // a bit in both goes
        {CCoolListBox::kItemTips, 0, 0x54000000, 0x14000000},
        {0, CCoolListBox::kItemTips, 0x14000000, 0x54000000},
    };
    for (const auto& [remove, add, former, now] : changes) {
        EXPECT_EQ(list.ModifyCoolStyle(remove, add), former) << std::hex << remove << " " << add;
        EXPECT_EQ(list.GetCoolStyle(), now) << std::hex << remove << " " << add;
    }
    EXPECT_EQ(RectOf(0).TopLeft(), (CPoint{2, 2})) << "two lines again";
    EXPECT_NE(barColor(0), flatColor);

    // Without tips a cut item stays cut; without frames the hot item has none.
    list.AddString(L"Двутавры стальные горячекатаные с параллельными гранями полок");
    list.ModifyCoolStyle(CCoolListBox::kItemTips, 0);
    Mouse(list, WM_MOUSEMOVE, On(1));
    EXPECT_EQ(Tip(), nullptr);
    list.ModifyCoolStyle(0, CCoolListBox::kItemTips);
    // The mouse goes to another item and back, so that item 1 becomes hot anew, now with tips
    // allowed.
    Mouse(list, WM_MOUSEMOVE, On(0));
    Mouse(list, WM_MOUSEMOVE, On(1));
    EXPECT_NE(Tip(), nullptr);
    // The first pixel of item 0 lies on the frame of the hot item. Without a frame it shows the
    // item's background, so one point serves the checks of both.
    const CPoint corner = RectOf(0).TopLeft();
    Mouse(list, WM_MOUSEMOVE, On(0));
    EXPECT_EQ(Picture(list).GetPixel(corner), GetSysColor(COLOR_WINDOWTEXT));
    list.ModifyCoolStyle(CCoolListBox::kItemFrames, 0);
    EXPECT_EQ(Picture(list).GetPixel(corner), GetSysColor(COLOR_WINDOW));

    EXPECT_EQ(list.SetColor(16, RGB(1, 2, 3)), CLR_NONE);
    // The answer is the entry as stored, which stands for a system colour, and not the RGB value
    // that GetSysColor gives.
    EXPECT_EQ(list.SetColor(CCoolListBox::kHotBackground, RGB(1, 2, 3)), SystemColorEntry(COLOR_WINDOW));
    EXPECT_EQ(Picture(list).GetPixel(corner), RGB(1, 2, 3));
    // Called without arguments, this brings back the default colours, so the hot item has the
    // window's background again.
    list.SetColors();
    EXPECT_EQ(Picture(list).GetPixel(corner), GetSysColor(COLOR_WINDOW));
}

}  // namespace
