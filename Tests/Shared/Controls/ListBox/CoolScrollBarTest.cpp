/*
 * Checks a scroll bar on its own: where its parts lie, how it keeps its range, when it asks for
 * painting and what it reports while the mouse holds it. The owner dialog notes the reports and
 * moves the bar in answer to a dragged thumb or a line step, as the bar's user would. Make gives
 * the owner's one bar object a new window of a chosen length, and Mouse and Wait then supply input
 * and time. TakeReports empties the record, so a check sees what has come since the last one.
 */
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Controls/ControlDrawing.h"
#include "Shared/Controls/ListBox/CoolScrollBar.h"
#include "Tests/Support/HostTest.h"

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

constexpr int kArrow = 16;  // the system's scroll-bar thickness
constexpr int kLeft = 250;

struct Report {
    int code;
    // The thumb codes carry a position; a line step and the end of scrolling come with 0.
    int position;
    bool operator==(const Report&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Report.
// Failures then show the two numbers.
void PrintTo(const Report& report, std::ostream* out) {
    *out << "{" << report.code << ", " << report.position << "}";
}

// Moves the bar as a list box does: to where the user drags or steps it.
class Owner : public CDialog {
public:
    using CDialog::CDialog;

    // Both directions share one record, so vertical and horizontal bars are tested alike.
    void OnVScroll(int code, int position, CWnd*) override { Heard(code, position); }
    void OnHScroll(int code, int position, CWnd*) override { Heard(code, position); }

    CCoolScrollBar bar;
    std::vector<Report> reports;

private:
    void Heard(int code, int position) {
        reports.push_back({code, position});
        // The line codes bring no position, so the new one is counted from the bar's own.
        // SB_THUMBPOSITION is just noted, since tracking has already put the bar there.
        if (code == SB_THUMBTRACK) bar.SetScrollPos(position);
        if (code == SB_LINEDOWN) bar.SetScrollPos(bar.GetScrollPos() + 1);
        if (code == SB_LINEUP) bar.SetScrollPos(bar.GetScrollPos() - 1);
    }
};

struct CoolScrollBar : HostTest {
    CoolScrollBar() {
        owner.Create();
        owner.SetWindowSize({500, 400});
        owner.ShowWindow(SW_SHOW);
    }

    CCoolScrollBar& Make(UINT direction, int length, int minimum = 0, int maximum = 99, int page = 10) {
        CCoolScrollBar& bar = owner.bar;
        // A test may call this for case after case. The old window has to go before the same
        // object gets a new one, and references from earlier calls stay valid.
        if (bar.IsWindow()) bar.DestroyWindow();
        const bool vertical = direction == SBS_VERT;
        // Clear of the dialog's buttons, so that the mouse finds the bar.
        bar.Create(WS_CHILD | WS_VISIBLE | direction,
                   {kLeft, 10, kLeft + (vertical ? kArrow : length), 10 + (vertical ? length : kArrow)}, &owner);
        // SIF_PAGE is left out on purpose of the mask: SIF_RANGE takes the page along unchecked,
        // so a page larger than the range can be set up too.
        SCROLLINFO info{.fMask = SIF_RANGE | SIF_POS, .nMin = minimum, .nMax = maximum, .nPage = UINT(page), .nPos = minimum};
        bar.SetScrollInfo(&info);
        return bar;
    }
    void Mouse(UINT message, CPoint point) {
        SetCursorPos(owner.bar.ClientToScreen(point));
        // A move carries no button flag, so a drag depends on the button message before it and not
        // on wParam.
        owner.bar.SendMessage(message, message == WM_MOUSEMOVE ? UINT{0} : UINT{MK_LBUTTON}, PackPoint(point));
    }
    static void Wait(std::chrono::milliseconds time) {
        AdvanceTimers(time);
        RunPending();
    }
    std::vector<Report> TakeReports() { return std::exchange(owner.reports, {}); }

    DialogTemplate form{1, L"Полоса", ui::Column{ui::OkCancel()}};
    Owner owner{form};
};

TEST_F(CoolScrollBar, TheThumbAndThePartsLieWhereTheRangeAndThePagePutThem) {
    struct Case {
        const char* name;
        int minimum, maximum, page, position;
        int track;  // the length between the arrows
        int thumbStart, thumbLength;
    };
    // The thumb's length is 10 units of 2 pixels = 20, and its start is 90 * 2 = 180. Where the
    // length is raised above this scale, the thumb is stopped at the end of the track: 100 - 8 =
    // 92 and 100 - 16 = 84.
    const Case cases[] = {
        {"two pixels a unit", 0, 99, 10, 0, 200, 0, 20},
        {"the last position ends at the track's end", 0, 99, 10, 90, 200, 180, 20},
        {"a thumb under 8 pixels is made 8", 0, 999, 1, 999, 100, 92, 8},
        {"without a page the thumb is as long as an arrow", 0, 9, 0, 9, 100, 84, kArrow},
        {"the position is multiplied, not its distance from the minimum", 10, 109, 10, 10, 200, 20, 20},
    };
    for (const Case& c : cases) {
        // The bar's length includes both arrows, so the track between them comes out as c.track.
        CCoolScrollBar& bar = Make(SBS_VERT, c.track + 2 * kArrow, c.minimum, c.maximum, c.page);
        bar.SetScrollPos(c.position);
        const CRect thumb = bar.GetThumbRect();
        EXPECT_EQ(thumb.top - kArrow, c.thumbStart) << c.name;
        EXPECT_EQ(thumb.Height(), c.thumbLength) << c.name;
        EXPECT_EQ(thumb.Width(), kArrow) << c.name;
        EXPECT_EQ(bar.HitTest({8, thumb.top}), CCoolScrollBar::kThumb) << c.name;
    }

    // Too short for two arrows: each gets half, and the middle divides them.
    CCoolScrollBar& bar = Make(SBS_HORZ, 30);
    for (const auto& [x, part] : {std::pair{0, CCoolScrollBar::kFirstArrow}, {14, CCoolScrollBar::kFirstArrow},
                                 {15, CCoolScrollBar::kSecondArrow}, {29, CCoolScrollBar::kSecondArrow},
                                 {30, CCoolScrollBar::kNowhere}}) {
        EXPECT_EQ(bar.HitTest({x, 8}), part) << x;
    }
    // Filled with a colour that no check expects, so an unpainted pixel would fail.
    CBitmap picture({30, kArrow}, RGB(1, 2, 3));
    CDC dc(picture);
    bar.Paint(dc);
    EXPECT_EQ(picture.GetPixel({14, 8}), GetSysColor(COLOR_3DDKSHADOW)) << "the left arrow's frame ends at 15";
    EXPECT_EQ(picture.GetPixel({15, 8}), GetSysColor(COLOR_3DLIGHT)) << "the right arrow's starts there";

    Make(SBS_HORZ, 200 + 2 * kArrow);
    // The thumb takes the pixels 16 to 35. So 36 is the first one behind it, and 216 the first of
    // the second arrow.
    for (const auto& [x, part] : {std::pair{kArrow - 1, CCoolScrollBar::kFirstArrow}, {kArrow, CCoolScrollBar::kThumb},
                                 {kArrow + 20, CCoolScrollBar::kTrackAfter}, {kArrow + 200, CCoolScrollBar::kSecondArrow}}) {
        EXPECT_EQ(bar.HitTest({x, 8}), part) << x;
    }
    // Position 50 puts the thumb 100 pixels into the track, which makes pixel 99 the last one
    // before it.
    bar.SetScrollPos(50);
    EXPECT_EQ(bar.HitTest({kArrow + 99, 8}), CCoolScrollBar::kTrackBefore);
}

TEST_F(CoolScrollBar, TheRangeThePageAndThePositionAreKeptAsTheirCallsSay) {
    CCoolScrollBar& bar = Make(SBS_VERT, 100, 0, 5, 10);
    // The last position is the maximum less the page plus one: 5 - 10 + 1 = -4.
    EXPECT_EQ(bar.GetScrollPos(), -4) << "a page past the range puts the position below the minimum";
    EXPECT_EQ(bar.SetScrollPos(3), -4) << "no move gives the position";

    struct Case {
        const char* name;
        SCROLLINFO given;
        SCROLLINFO stored;  // as GetScrollInfo gives it, and as the record comes back
    };
    // In the first case 50 - 100 + 1 = -49 limits the position, and the 7 is ignored as the mask
    // lacks SIF_POS. In the second the page is cut to the 1001 units of the range, which leaves 0
    // as the one position.
    const Case cases[] = {
        {"SIF_RANGE takes the page unchecked and swaps a reversed range",
         {.fMask = SIF_RANGE, .nMin = 50, .nMax = 10, .nPage = 100, .nPos = 7},
         {.fMask = SIF_RANGE, .nMin = 10, .nMax = 50, .nPage = 100, .nPos = -49}},
        {"SIF_PAGE holds the page to the range",
         {.fMask = SIF_PAGE, .nPage = 5000},
         {.fMask = SIF_PAGE, .nMin = 0, .nMax = 1000, .nPage = 1001, .nPos = 0}},
        {"SIF_POS keeps the position off the last page",
         {.fMask = SIF_ALL, .nMin = 0, .nMax = 99, .nPage = 10, .nPos = 95},
         {.fMask = SIF_ALL, .nMin = 0, .nMax = 99, .nPage = 10, .nPos = 90}},
        {"a page of 1 leaves the whole range",
         {.fMask = SIF_ALL, .nMin = 0, .nMax = 99, .nPage = 1, .nPos = 150},
         {.fMask = SIF_ALL, .nMin = 0, .nMax = 99, .nPage = 1, .nPos = 99}},
    };
    for (const Case& c : cases) {
        // Known values before each case, since the parts that the mask leaves out keep what was
        // there.
        SCROLLINFO reset{.fMask = SIF_ALL, .nMin = 0, .nMax = 1000, .nPage = 0, .nPos = 0};
        bar.SetScrollInfo(&reset);
        // A copy, because the message writes its results into the record it is given.
        SCROLLINFO record = c.given;
        EXPECT_TRUE(bar.SendMessage(SBM_SETSCROLLINFO, 1, reinterpret_cast<LPARAM>(&record))) << c.name;
        SCROLLINFO read{.fMask = SIF_ALL};
        bar.SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&read));
        EXPECT_EQ(std::tuple(read.nMin, read.nMax, read.nPage, read.nPos),
                  std::tuple(c.stored.nMin, c.stored.nMax, c.stored.nPage, c.stored.nPos))
            << c.name;
        const UINT mask = c.given.fMask;
        // The record comes back with what was stored of its parts.
        if (mask & SIF_RANGE) {
            EXPECT_EQ(std::pair(record.nMin, record.nMax), std::pair(read.nMin, read.nMax)) << c.name;
        }
        if (mask & SIF_PAGE) {
            EXPECT_EQ(record.nPage, read.nPage) << c.name;
        }
        if (mask & SIF_POS) {
            EXPECT_EQ(record.nPos, read.nPos) << c.name;
        }
    }

    // The page of 1 from the last case still holds, so the position 99 is drawn in to the new
    // maximum of 20.
    bar.SendMessage(SBM_SETRANGE, 20, 10);
    int minimum = 0;
    int maximum = 0;
    bar.SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(&minimum), reinterpret_cast<LPARAM>(&maximum));
    EXPECT_EQ(std::pair(minimum, maximum), std::pair(10, 20));
    EXPECT_EQ(bar.SendMessage(SBM_GETPOS, 0, 0), 20) << "the position stays within the range";
    // The message answers 1 and not the former position, which was 20.
    EXPECT_EQ(bar.SendMessage(SBM_SETPOS, 11, 1), 1);
    EXPECT_EQ(bar.GetScrollPos(), 11);

    // Even this page keeps the lowest position within an int: 1 - 0x7FFFFFEF is still above the
    // smallest value.
    SCROLLINFO huge{.fMask = SIF_RANGE, .nMin = 0, .nMax = 1, .nPage = 0x7FFFFFF0};
    bar.SetScrollInfo(&huge);
    EXPECT_GT(bar.GetThumbRect().Height(), bar.GetTrackRect().Height()) << "a thumb longer than the track";
    EXPECT_EQ(bar.GetScrollPos(), 1 - (0x7FFFFFF0 - 1));
}

TEST_F(CoolScrollBar, BadColourIndexesAndAHeldBackRedrawChangeNothing) {
    CCoolScrollBar& bar = Make(SBS_VERT, 100);
    // The indexes end at 38, so these are the nearest ones outside at either end.
    for (const int index : {-1, 39}) EXPECT_EQ(bar.SetColor(index, RGB(255, 0, 0)), CLR_NONE) << index;
    EXPECT_EQ(bar.SetColor(38, RGB(255, 0, 0)), SystemColorEntry(COLOR_3DLIGHT));
    // The answer is the entry before the call, here the red that was just set.
    EXPECT_EQ(bar.SetColor(38, RGB(0, 0, 255)), RGB(255, 0, 0));

    CBitmap picture({kArrow, 100});
    CDC dc(picture);
    // Painting clears what was pending, so a later request can be told from an old one.
    bar.Paint(dc);
    // Holds are counted: after two of them and one release, changes of position and colour still
    // ask for no painting.
    bar.SendMessage(WM_SETREDRAW, 0, 0);
    bar.SendMessage(WM_SETREDRAW, 0, 0);
    bar.SendMessage(WM_SETREDRAW, 1, 0);
    bar.SetScrollPos(50);
    bar.SetColor(0, RGB(0, 255, 0));
    EXPECT_FALSE(bar.NeedsPaint()) << "the counter is back at 0 only";
    bar.SendMessage(WM_SETREDRAW, 1, 0);
    bar.SetScrollPos(40);
    EXPECT_TRUE(bar.NeedsPaint());
}

TEST_F(CoolScrollBar, AThumbDraggedAwayGoesBackAndComesAgainWhenTheMouseReturns) {
    CCoolScrollBar& bar = Make(SBS_VERT, 200 + 2 * kArrow);  // two pixels a unit
    bar.SetScrollPos(10);
    // Position 10 puts the thumb 20 pixels into the track, and the mouse takes it 5 pixels below
    // its top. Moving 40 pixels is 20 units, hence position 30.
    const int grab = bar.GetThumbRect().top + 5;
    Mouse(WM_LBUTTONDOWN, {8, grab});
    Mouse(WM_MOUSEMOVE, {8, grab + 40});
    Mouse(WM_MOUSEMOVE, {kArrow + 40, grab + 40});  // 40 pixels beside the bar: more than 36
    // At 30 pixels beside the bar the mouse is near enough again, and the thumb returns to the
    // position it had there.
    Mouse(WM_MOUSEMOVE, {kArrow + 30, grab + 40});
    Mouse(WM_MOUSEMOVE, {8, grab + 60});
    EXPECT_THAT(TakeReports(), ElementsAre(Report{SB_THUMBTRACK, 10}, Report{SB_THUMBTRACK, 30},
                                           Report{SB_THUMBTRACK, 10}, Report{SB_THUMBTRACK, 30},
                                           Report{SB_THUMBTRACK, 40}));
    EXPECT_EQ(bar.GetPart(), CCoolScrollBar::Pressed(CCoolScrollBar::kThumb));
    Mouse(WM_LBUTTONUP, {8, grab + 60});
    EXPECT_THAT(TakeReports(), ElementsAre(Report{SB_THUMBPOSITION, 40}, Report{SB_ENDSCROLL, 0}));
    EXPECT_EQ(bar.GetPart(), CCoolScrollBar::kThumb) << "hot again after the release";
}

TEST_F(CoolScrollBar, AHeldArrowRepeatsAfterADelayOnlyWhileTheMouseIsOnIt) {
    CCoolScrollBar& bar = Make(SBS_VERT, 200 + 2 * kArrow);
    // The second arrow begins at 16 + 200 = 216, so this is five pixels into it.
    const CPoint arrow{8, 200 + kArrow + 5};
    Mouse(WM_MOUSEMOVE, arrow);
    Mouse(WM_LBUTTONDOWN, arrow);
    EXPECT_THAT(TakeReports(), ElementsAre(Report{SB_LINEDOWN, 0})) << "one step at once";
    Wait(399ms);
    EXPECT_TRUE(TakeReports().empty()) << "then none for 400 ms";
    // The end of the delay makes no step itself. The first repeat comes 55 ms later, or the first
    // pass of the loop would find two reports.
    Wait(1ms);
    for (int tick = 0; tick < 3; ++tick) {
        Wait(55ms);
        EXPECT_THAT(TakeReports(), ElementsAre(Report{SB_LINEDOWN, 0})) << "then one every 55 ms";
    }
    EXPECT_TRUE(bar.IsMouseIn());

    // No mouse message is sent, so the repeat timer has to look at the cursor itself. It goes on
    // running meanwhile: with the cursor back, the next tick steps without a new delay.
    SetCursorPos(bar.ClientToScreen({8, 100}));
    Wait(55ms);
    EXPECT_TRUE(TakeReports().empty()) << "the mouse left the arrow";
    EXPECT_FALSE(bar.IsMouseIn()) << "so it is drawn unpressed";
    SetCursorPos(bar.ClientToScreen(arrow));
    Wait(55ms);
    EXPECT_THAT(TakeReports(), ElementsAre(Report{SB_LINEDOWN, 0}));
    Mouse(WM_LBUTTONUP, arrow);
    Wait(55ms);
    EXPECT_TRUE(TakeReports().empty()) << "releasing an arrow sends nothing and ends the repeats";
    // One step at the press, three repeats and one more after the cursor came back.
    EXPECT_EQ(bar.GetScrollPos(), 5);
}

}  // namespace
