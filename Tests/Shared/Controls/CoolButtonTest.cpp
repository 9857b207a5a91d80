#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Controls/CoolEdit.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

using namespace ui;

enum Id { kPush = 10, kTool, kThreeState, kFirst, kSecond, kOff, kRound, kEditBox };

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

Resources resources;
const DialogTemplate kDialog{
    1, L"Кнопки",
    Column{Row{Button(kPush, L"Добавить").Width(100), ToolButton(kTool), Check3(kThreeState, L"Сетка").Size(80, 25)},
           Row{Radio(kFirst, L"Слева").Size(80, 25), Radio(kSecond, L"Справа").Size(80, 25),
               Button(kOff, L"Удалить").Disabled(), Button(kRound, L"Круглая")},
           Edit(kEditBox).ExStyle(WS_EX_CLIENTEDGE)},
    0, resources};

struct CoolButton : HostTest {
    void SetUp() override {
        HostTest::SetUp();
        dialog.Create();
        for (int id = kPush; id <= kRound; ++id) At(id).SubclassDlgItem(id, dialog);
        dialog.OnClickRange(kPush, kRound, [this](int id) { clicks.push_back(id); });
        dialog.ShowWindow(SW_SHOW);
    }

    CCoolButton& At(int id) { return buttons[id - kPush]; }
    void Mouse(int id, UINT message, CPoint point = {8, 8}) { At(id).SendMessage(message, 0, PackPoint(point)); }
    void Click(int id) {
        Mouse(id, WM_LBUTTONDOWN);
        Mouse(id, WM_LBUTTONUP);
    }
    CBitmap Look(int id) {
        CBitmap bitmap(At(id).GetClientRect().Size());
        CDC dc(bitmap);
        At(id).Paint(dc);
        return bitmap;
    }
    COLORREF Middle(int id) { return Look(id).GetPixel(At(id).GetClientRect().CenterPoint()); }

    CDialog dialog{kDialog};
    CCoolButton buttons[kRound - kPush + 1];
    std::vector<int> clicks;
};

TEST_F(CoolButton, ClicksOnlyWhenReleasedInsideOrBySpace) {
    Mouse(kPush, WM_LBUTTONDOWN);
    EXPECT_TRUE(At(kPush).IsPushed());
    Mouse(kPush, WM_MOUSEMOVE, {-5, 8});
    EXPECT_FALSE(At(kPush).IsPushed());
    Mouse(kPush, WM_LBUTTONUP, {-5, 8});
    Mouse(kTool, WM_LBUTTONUP);
    At(kRound).SetRoundRegion({20, 20});
    Mouse(kRound, WM_LBUTTONDOWN, {0, 0});
    Mouse(kRound, WM_LBUTTONUP);
    EXPECT_TRUE(clicks.empty());

    Click(kTool);
    At(kPush).SetFocus();
    Run(L":key Space");
    EXPECT_THAT(clicks, ElementsAre(kTool, kPush));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(CoolButton, CheckBoxesCycleAndRadioButtonsExcludeEachOther) {
    for (const int state : {1, 2, 0}) {
        Click(kThreeState);
        EXPECT_EQ(At(kThreeState).GetCheck(), state);
    }
    At(kFirst).SetCheck(BST_CHECKED);
    Click(kSecond);
    Click(kSecond);
    EXPECT_EQ(At(kFirst).GetCheck(), 0);
    EXPECT_EQ(At(kSecond).GetCheck(), 1);
    At(kFirst).SetCheck(BST_CHECKED);
    EXPECT_EQ(At(kSecond).GetCheck(), 0);
}

TEST_F(CoolButton, FlatButtonChangesImageAndFrameWithItsState) {
    CCoolButton& tool = At(kTool);
    tool.SetFlat(true);
    tool.SetBitmap(CBitmap({16, 16}, kRed));
    CImageList frames(CBitmap({16, 16}, kGreen), 16);
    frames.Add(CBitmap({16, 16}, kBlue));
    tool.SetImageList(frames, CCoolButton::kHotImages);
    tool.EnableAnimation(true);
    EXPECT_EQ(tool.SetImageIndex(2), -1);
    EXPECT_EQ(Middle(kTool), kRed);
    EXPECT_EQ(Look(kTool).GetPixel({0, 5}), GetSysColor(COLOR_BTNFACE));

    Mouse(kTool, WM_MOUSEMOVE);
    EXPECT_EQ(Middle(kTool), kGreen);
    EXPECT_EQ(Look(kTool).GetPixel({0, 5}), GetSysColor(COLOR_BTNHIGHLIGHT));
    AdvanceTimers(std::chrono::milliseconds(100));
    RunPending();
    EXPECT_EQ(Middle(kTool), kBlue);

    Mouse(kTool, WM_LBUTTONDOWN);
    EXPECT_EQ(Look(kTool).GetPixel({0, 5}), GetSysColor(COLOR_BTNSHADOW));
    tool.EnableWindow(false);
    EXPECT_FALSE(tool.IsPushed());
    EXPECT_NE(Middle(kTool), kRed);
    tool.ModifyCoolStyle(0, CCoolButton::kStatic);
    EXPECT_EQ(Middle(kTool), kRed);
}

TEST_F(CoolButton, ImageAndTextAreCentredTogetherAndLongTextIsShortened) {
    CCoolButton& push = At(kPush);
    for (const int id : {kPush, kTool, kOff}) At(id).SetBitmap(CBitmap({14, 14}, kGreen));
    const CCoolButton::Layout layout = push.CalcLayout();
    const int textEnd = layout.textRect.left + CFont().TextExtent(L"Добавить").cx;
    EXPECT_NEAR(layout.image.left, push.GetClientRect().right - textEnd, 1);
    EXPECT_GT(layout.textRect.left, layout.image.right);

    At(kFirst).SetCheck(BST_CHECKED);
    At(kRound).SetRoundRegion({16, 16});
    Mouse(kThreeState, WM_MOUSEMOVE);
    SaveForReview(dialog, L"buttons");

    push.SetWindowText(L"Добавить все позиции чертежа");
    EXPECT_TRUE(push.CalcLayout().text.ends_with(L"..."));
    push.ModifyCoolStyle(0, CCoolButton::kSingleLine);
    EXPECT_EQ(push.CalcLayout().text, push.GetWindowText());
    push.SetTooltipText(L"&Новая");
    EXPECT_EQ(push.GetToolTipAt({}), L"Новая");
}

TEST_F(CoolButton, TheParentHearsOfRepaintsAndCaptureAndMayRefuseARepaint) {
    using enum CCoolButton::Notification;
    std::vector<int> codes;
    for (const int code : {kRedrawing, kCaptureChanged})
        dialog.OnControl(kPush, code, [&codes, code] { codes.push_back(code); });
    bool refuse = true;
    for (const int code : {kBeforeInvalidate, kAfterInvalidate}) {
        dialog.OnNotification<NMHDR>(kPush, code, [&](NMHDR& record) {
            codes.push_back(record.code);
            return refuse;
        });
    }
    CCoolButton& push = At(kPush);
    push.ModifyStyle(0, BS_NOTIFY);
    Look(kPush);
    EXPECT_TRUE(push.HasSystemColors());
    push.SetColors(kRed, kGreen, kBlue, kBlue);
    EXPECT_FALSE(push.HasSystemColors());
    EXPECT_THAT(codes, ElementsAre(1, 22, 23));
    EXPECT_FALSE(push.NeedsPaint());

    refuse = false;
    Click(kPush);
    EXPECT_TRUE(push.NeedsPaint());
    EXPECT_EQ(std::ranges::count(codes, kCaptureChanged), 2);
    push.ModifyStyle(BS_NOTIFY, 0);
}

TEST_F(CoolButton, AButtonWithoutATabStopMayActivateTheMainWindow) {
    At(kTool).ModifyStyle(WS_TABSTOP, 0);
    At(kPush).SetFocus();
    Click(kTool);
    EXPECT_EQ(GetActiveWindow(), &dialog);
    At(kTool).ModifyCoolStyle(0, CCoolButton::kActivatesMainWindow);
    Click(kTool);
    EXPECT_EQ(GetActiveWindow(), GetMainWindow());
    EXPECT_THAT(clicks, ElementsAre(kTool, kTool));
}

TEST_F(CoolButton, CoolEditOverwritesAfterInsert) {
    CCoolEdit edit;
    edit.SubclassDlgItem(kEditBox, dialog);
    edit.SetWindowText(L"12");
    edit.SetFocus();
    edit.SetSel(0, 0);
    Run(L":key 3\n:key Insert\n:key 4\n:key 5\n:key 6");
    EXPECT_EQ(edit.GetWindowText(), L"3456");
}

}  // namespace
