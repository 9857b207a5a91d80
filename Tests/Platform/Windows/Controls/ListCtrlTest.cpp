#include <gtest/gtest.h>

#include <limits>

#include "Platform/Windows/Controls/ListCtrl.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/MessageLoop.h"

namespace {

class RecordingList : public CListCtrl {
public:
    std::vector<LPARAM> drawn;
    std::vector<std::pair<int, int>> headerEvents;

    int GetItemHeight() const override { return 20; }
    void DrawItem(const DRAWITEMSTRUCT& item) override { drawn.push_back(item.itemData); }

protected:
    LRESULT OnNotify(NMHDR& record) override {
        headerEvents.emplace_back(record.code, static_cast<NMHEADER&>(record).iItem);
        return 0;
    }
};

// Inside its border of 1 and below its header of 22, the list has room for five lines and 200 pixels of columns.
class ListView : public testing::Test {
protected:
    ListView() {
        list.Create(WS_POPUP | WS_VISIBLE, {0, 0, 202, 124}, nullptr);
        list.InsertColumn(0, L"Поз.", LVCFMT_LEFT, 50);
        list.InsertColumn(1, L"Масса", LVCFMT_RIGHT, 140);
    }
    ~ListView() override { ResetWindows(); }

    void AddLines(int count) {
        while (count-- > 0) list.InsertItem(-1, 100 + list.GetItemCount());
    }
    static void Mouse(CWnd& window, UINT message, CPoint point) { window.SendMessage(message, 0, PackPoint(point)); }

    RecordingList list;
};

TEST_F(ListView, OneScrollBarCanCallForTheOther) {
    AddLines(5);
    EXPECT_EQ(list.GetViewRect(), CRect(1, 23, 201, 123));
    AddLines(1);
    EXPECT_EQ(list.GetViewRect(), CRect(1, 23, 185, 107));
    EXPECT_EQ(list.GetCountPerPage(), 4);
    list.DeleteItem(0);
    EXPECT_EQ(list.GetViewRect(), CRect(1, 23, 201, 123));
}

// Widths come from files that may be damaged: one of INT_MAX is cut down, and the columns after it still lie after it.
TEST_F(ListView, AWidthBeyondAnyScreenIsCutDown) {
    list.SetColumnWidth(0, std::numeric_limits<int>::max());
    list.InsertColumn(2, L"Прим.", LVCFMT_LEFT, std::numeric_limits<int>::max());
    const CHeaderCtrl& header = list.GetHeaderCtrl();
    EXPECT_GT(header.GetItemRect(2).left, header.GetItemRect(1).left);
    EXPECT_GT(header.GetTotalWidth(), header.GetItemRect(2).left);
}

TEST_F(ListView, RectanglesHitTestsAndDrawingFollowTheScrolling) {
    AddLines(30);
    EXPECT_TRUE(list.EnsureVisible(13));
    EXPECT_FALSE(list.EnsureVisible(30));
    list.SendMessage(WM_HSCROLL, PackCommand(0, SB_BOTTOM));
    EXPECT_EQ(list.GetTopIndex(), 10);
    EXPECT_EQ(list.GetSubItemRect(11, 1), CRect(45, 43, 185, 63));
    EXPECT_EQ(list.LineFromPoint({45, 43}), 11);
    EXPECT_EQ(list.ColumnFromPoint({44, 43}), 0);
    EXPECT_EQ(list.LineFromPoint({45, 10}), -1);

    CBitmap surface(list.GetClientRect().Size());
    CDC dc(surface);
    list.Paint(dc);
    EXPECT_EQ(list.drawn, (std::vector<LPARAM>{110, 111, 112, 113, 114}));

    list.SetItems({1, 2});
    EXPECT_EQ(list.GetItemRect(0), CRect(1, 23, 191, 43));
}

TEST_F(ListView, TheScrollBarPagesRepeatsAndDrags) {
    AddLines(100);
    CWnd& bar = *WindowFromPoint({193, 60});
    Mouse(bar, WM_LBUTTONDOWN, {8, 60});
    EXPECT_EQ(list.GetTopIndex(), 4);
    AdvanceTimers(std::chrono::milliseconds(400));
    RunPending();
    Mouse(bar, WM_LBUTTONUP, {8, 60});
    EXPECT_EQ(list.GetTopIndex(), 8);

    Mouse(bar, WM_LBUTTONDOWN, {8, 25});
    Mouse(bar, WM_MOUSEMOVE, {8, 500});
    Mouse(bar, WM_LBUTTONUP, {8, 500});
    Mouse(bar, WM_MOUSEMOVE, {8, 20});
    EXPECT_EQ(list.GetTopIndex(), 96);
}

TEST_F(ListView, TheHeaderReportsOnlyWhatTheUserDoes) {
    CHeaderCtrl& header = list.GetHeaderCtrl();
    list.SetColumnWidth(0, 40);
    Mouse(header, WM_LBUTTONDOWN, {100, 5});
    Mouse(header, WM_LBUTTONUP, {100, 5});
    Mouse(header, WM_LBUTTONDOWN, {41, 5});
    Mouse(header, WM_MOUSEMOVE, {56, 5});
    Mouse(header, WM_LBUTTONUP, {56, 5});
    Mouse(header, WM_LBUTTONDBLCLK, {56, 5});
    EXPECT_EQ(list.GetColumnWidth(0), 55);
    EXPECT_EQ(list.headerEvents,
              (std::vector<std::pair<int, int>>{{HDN_ITEMCLICK, 1}, {HDN_ITEMCHANGED, 0}, {HDN_DIVIDERDBLCLICK, 0}}));
}

TEST_F(ListView, AClassThatTakesTheHeaderOverKeepsTheColumnsAndSetsItsHeight) {
    struct TallHeader : CHeaderCtrl {
        int GetPreferredHeight() const override { return 40; }
    } header;
    ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()));
    EXPECT_EQ(header.GetItem(1).text, L"Масса");
    EXPECT_EQ(list.GetViewRect().top, 41);
}

}  // namespace
