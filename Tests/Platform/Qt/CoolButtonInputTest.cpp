// The button that paints itself, under the real mouse and under each window manager: a click makes it the default
// button, a rounded one lets the clicks at its corners through to the dialog and rings its focus along its edge, a
// flat one lights up while the pointer is over it, a check box stays pushed, a disabled one engraves its picture, and
// a clip plays while the pointer is over its button.
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/PictureResources.h"
#include "Shared/Controls/CoolButton.h"
#include "Tests/Platform/Qt/DesktopTest.h"
#include "Tests/Support/AviFiles.h"

namespace {

using namespace ui;

enum Id { kName = 10, kChoose, kRound, kTool, kGrid, kOff, kClip };
constexpr int kClipResource = 9101;

constexpr COLORREF kGround = RGB(255, 0, 255);  // cut out by the buttons, as the corner colour
constexpr COLORREF kBlue = RGB(0, 90, 200);
constexpr COLORREF kGreen = RGB(0, 150, 60);

// An arrow of 16 by 16 on the ground colour.
CBitmap Arrow(COLORREF color) {
    CBitmap picture({16, 16}, kGround);
    CDC dc(picture);
    dc.Polygon({{3, 2}, {13, 8}, {3, 14}}, CBrush(color), RGB(0, 0, 0));
    return picture;
}

// A blue square that runs from left to right over the ground in four frames of 16 by 16, each row run-length encoded.
std::string RunningSquare() {
    std::vector<std::string> frames;
    for (int frame = 0; frame < 4; ++frame) {
        const int left = frame * 3;
        std::string bits;
        for (int row = 0; row < 16; ++row) {
            if (row < 5 || row > 10) {
                bits += avi::Bytes({16, 0});
            } else {
                if (left > 0) bits += avi::Bytes({left, 0});
                bits += avi::Bytes({6, 1});
                bits += avi::Bytes({16 - left - 6, 0});
            }
            bits += avi::Bytes({0, 0});
        }
        frames.push_back(bits + avi::Bytes({0, 1}));
    }
    return avi::File({.width = 16, .height = 16, .compression = kAviRle8, .palette = {kGround, kBlue},
                      .frames = frames, .microseconds = 150000});
}

Resources resources;
const DialogTemplate kDialog{
    1, L"Круглые кнопки",
    Column{Row{Edit(kName).Width(120), Button(kChoose, L"Выбрать..."), ToolButton(kTool), ToolButton(kClip)},
           Row{Check(kGrid, L"Сетка").Size(80, 25), Button(kOff, L"Удалить").Disabled()},
           Row{Button(kRound, L"Круглая").Size(90, 40), Stretch(), DefaultButton(IDOK, L"OK"),
               Button(IDCANCEL, L"Отмена")}},
    0, resources};

class CoolButtonInput : public DesktopTest, public UnderEachWindowManager {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        dialog.Create();
        for (auto [button, id] : {std::pair{&choose, kChoose}, {&round, kRound}, {&tool, kTool}, {&grid, kGrid},
                                  {&off, kOff}, {&clip, kClip}}) {
            button->SubclassDlgItem(id, dialog);
        }
        round.SetRoundRegion(36, 36);
        tool.SetFlat(true);
        tool.SetBitmap(Arrow(RGB(120, 120, 120)), CCoolButton::kIdleImages, 0, kCornerColor);
        tool.SetBitmap(Arrow(kGreen), CCoolButton::kHotImages, 0, kCornerColor);
        off.ModifyCoolStyle(0, CCoolButton::kCoolLists);  // engraves its disabled picture
        off.SetBitmap(Arrow(kBlue), CCoolButton::kIdleImages, 0, kCornerColor);
        clip.SetFlat(true);
        clip.SetBitmap(Arrow(kBlue), CCoolButton::kIdleImages, 0, kCornerColor);
        clip.EnableAnimation(true);
        clip.SetAvi(kClipResource, 16, 16);
        dialog.OnClick(kChoose, [this] { ++chosen; });
        dialog.OnClick(kRound, [this] { ++rounds; });
        dialog.ShowWindow(SW_SHOW);
        dialog.GotoDlgCtrl(kName);
    }

    void At(const CWnd& window, const std::string& arguments, CPoint point) {
        MouseAt([&window]() -> const CWnd& { return window; }, arguments, point);
    }
    // The colour that the screen shows at a point of the window.
    static COLORREF OnScreen(const CWnd& window, CPoint point) { return ScreenPixel(window.ClientToScreen(point)); }

    const std::string clipFile = RunningSquare();  // the resource keeps no copy
    const PictureResource clipResource{kClipResource, clipFile};
    CDialog dialog{kDialog};
    CCoolButton choose;
    CCoolButton round;
    CCoolButton tool;
    CCoolButton grid;
    CCoolButton off;
    CCoolButton clip;
    int chosen = 0;
    int rounds = 0;
};

TEST_P(CoolButtonInput, AClickMakesAPushButtonTheDefaultAndARoundOneTakesOnlyItsInside) {
    Expect([this] { return dialog.GetDefID() == IDOK; });
    At(choose, "mousedown 1", CPoint{10, 10});
    Expect([this] { return choose.HasFocus() && choose.GetButtonType() == BS_DEFPUSHBUTTON; });
    Expect([this] { return dialog.GetDefID() == kChoose && choose.IsPushed(); });
    Shot("pressed-default");
    Xdo("mouseup 1");
    Expect([this] { return chosen == 1 && !CWnd::GetCapture(); });
    // Not pushed any more, but framed dark as the default, and with the focus.
    Expect([this] { return !choose.IsPushed() && OnScreen(choose, {0, 5}) == GetSysColor(COLOR_3DDKSHADOW); });
    Shot("default-after-click");
    Xdo("key Return");
    Expect([this] { return chosen == 2; });

    // The corner of the round button belongs to the dialog.
    At(round, "click 1", CPoint{1, 1});
    At(round, "click 1", CPoint{45, 20});
    Expect([this] { return rounds == 1 && round.HasFocus() && round.GetButtonType() == BS_DEFPUSHBUTTON; });
    At(round, "sleep 0.2", CPoint{45, 35});
    Then([this] { EXPECT_EQ(rounds, 1); });
    Expect([this] { return choose.GetButtonType() == BS_PUSHBUTTON && dialog.GetDefID() == kRound; });
    // What lies outside the region shows the dialog, and the focus ring follows the rounded edge.
    Expect([this] { return OnScreen(round, {1, 1}) == GetSysColor(COLOR_BTNFACE); });
    Shot("round-default");

    Then([this] { dialog.GotoDlgCtrl(kName); });
    Expect([this] { return dialog.GetDefID() == IDOK && round.GetButtonType() == BS_PUSHBUTTON; });
    Play();
}

// The button follows the pointer by itself: it notices that the pointer has gone, wherever it went.
TEST_P(CoolButtonInput, AFlatButtonIsHotOnlyWhileThePointerIsOverIt) {
    At(tool, "", CPoint{12, 12});
    Expect([this] { return tool.IsHot(); });
    Expect([this] { return OnScreen(tool, {0, 5}) == GetSysColor(COLOR_BTNHIGHLIGHT); });
    Shot("hot");
    At(dialog.Item(kName), "", CPoint{10, 10});
    Expect([this] { return !tool.IsHot(); });
    Expect([this] { return OnScreen(tool, {0, 5}) == GetSysColor(COLOR_BTNFACE); });
    At(tool, "", CPoint{12, 12});
    Expect([this] { return tool.IsHot(); });
    Xdo("mousemove 5 5");
    Expect([this] { return !tool.IsHot(); });
    Play();
}

// A check box looks like a push button that stays pushed, with a dithered face, while it is checked.
TEST_P(CoolButtonInput, ACheckedBoxStaysPushedAndADisabledButtonEngravesItsPicture) {
    At(grid, "click 1", CPoint{20, 12});
    Expect([this] { return grid.GetCheck() == BST_CHECKED && grid.HasFocus(); });
    At(dialog.Item(kName), "", CPoint{10, 10});
    Expect([this] { return !grid.IsHot() && OnScreen(grid, {0, 5}) == GetSysColor(COLOR_3DDKSHADOW); });
    Then([this] {
        const COLORREF first = OnScreen(grid, {6, 12});
        const COLORREF second = OnScreen(grid, {7, 12});
        EXPECT_NE(first, second);
        EXPECT_TRUE(first == GetSysColor(COLOR_BTNHIGHLIGHT) || second == GetSysColor(COLOR_BTNHIGHLIGHT));
    });
    // The disabled button's arrow is drawn in the highlight and shadow colours, not in its own blue.
    Then([this] {
        CRect image;
        off.CalcLayout(&image);
        const COLORREF middle = OnScreen(off, image.CenterPoint());
        EXPECT_EQ(middle, GetSysColor(COLOR_BTNSHADOW));
        EXPECT_NE(middle, kBlue);
    });
    Shot("checked-and-disabled");
    At(grid, "click 1", CPoint{20, 12});
    Expect([this] { return grid.GetCheck() == BST_UNCHECKED; });
    Play();
}

TEST_P(CoolButtonInput, AClipPlaysOverThePictureWhileThePointerIsOverTheButton) {
    const CAnimateCtrl& animation = clip.GetAnimation();
    Expect([&] { return !animation.IsPlaying() && !animation.HasStyle(WS_VISIBLE); });
    At(clip, "", CPoint{12, 12});
    Expect([&] { return clip.IsHot() && animation.IsPlaying() && animation.IsWindowVisible(); });
    Expect([&] { return animation.GetFrame() == 2; });
    // The square covers x 9 in the third and fourth frames; the clip's ground lets the button's face through.
    Expect([&] {
        const CRect place = animation.GetRectInParent();
        const CPoint corner = place.TopLeft();
        return OnScreen(clip, corner + CPoint{9, 8}) == kBlue && OnScreen(clip, corner + CPoint{1, 1}) != kGround;
    });
    Shot("clip-playing");
    At(dialog.Item(kName), "", CPoint{10, 10});
    Expect([&] { return !clip.IsHot() && !animation.IsPlaying() && !animation.HasStyle(WS_VISIBLE); });
    Expect([&] {
        CRect image;
        clip.CalcLayout(&image);
        return OnScreen(clip, image.TopLeft() + CPoint{6, 8}) == kBlue;  // the idle arrow again
    });
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(CoolButtonInput);

}  // namespace
