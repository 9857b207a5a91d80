// The button that paints itself, under the real mouse: a click makes it the default button, and a rounded one lets
// the clicks at its corners through to the dialog.
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/CoolButton.h"
#include "Tests/Platform/Qt/DesktopTest.h"

namespace {

using namespace ui;

enum Id { kName = 10, kChoose, kRound, kTool };

Resources resources;
const DialogTemplate kDialog{1, L"Круглые кнопки",
                             Column{Row{Edit(kName).Width(120), Button(kChoose, L"Выбрать..."), ToolButton(kTool)},
                                    Row{Button(kRound, L"Круглая").Size(90, 40), Stretch(), DefaultButton(IDOK, L"OK"),
                                        Button(IDCANCEL, L"Отмена")}},
                             0, resources};

class CoolButtonInput : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        dialog.Create();
        choose.SubclassDlgItem(kChoose, dialog);
        round.SubclassDlgItem(kRound, dialog);
        round.SetRoundRegion(36, 36);
        tool.SubclassDlgItem(kTool, dialog);
        tool.SetFlat(true);
        dialog.OnClick(kChoose, [this] { ++chosen; });
        dialog.OnClick(kRound, [this] { ++rounds; });
        dialog.ShowWindow(SW_SHOW);
        dialog.GotoDlgCtrl(kName);
    }

    void At(const CWnd& window, const std::string& arguments, CPoint point) {
        MouseAt([&window]() -> const CWnd& { return window; }, arguments, point);
    }

    CDialog dialog{kDialog};
    CCoolButton choose;
    CCoolButton round;
    CCoolButton tool;
    int chosen = 0;
    int rounds = 0;
};

TEST_F(CoolButtonInput, AClickMakesAPushButtonTheDefaultAndARoundOneTakesOnlyItsInside) {
    Expect([this] { return dialog.GetDefID() == IDOK; });
    At(choose, "mousedown 1", CPoint{10, 10});
    Expect([this] { return choose.HasFocus() && choose.GetButtonType() == BS_DEFPUSHBUTTON; });
    Expect([this] { return dialog.GetDefID() == kChoose && choose.IsPushed(); });
    Shot("pressed-default");
    Xdo("mouseup 1");
    Expect([this] { return chosen == 1 && !CWnd::GetCapture(); });
    Xdo("key Return");
    Expect([this] { return chosen == 2; });

    // The corner of the round button belongs to the dialog.
    At(round, "click 1", CPoint{1, 1});
    At(round, "click 1", CPoint{45, 20});
    Expect([this] { return rounds == 1 && round.HasFocus() && round.GetButtonType() == BS_DEFPUSHBUTTON; });
    At(round, "sleep 0.2", CPoint{45, 35});
    Then([this] { EXPECT_EQ(rounds, 1); });
    Expect([this] { return choose.GetButtonType() == BS_PUSHBUTTON && dialog.GetDefID() == kRound; });
    Shot("round-default");

    Then([this] { dialog.GotoDlgCtrl(kName); });
    Expect([this] { return dialog.GetDefID() == IDOK && round.GetButtonType() == BS_PUSHBUTTON; });
    Play();
}

// The button follows the pointer by itself: it notices that the pointer has gone, wherever it went.
TEST_F(CoolButtonInput, AFlatButtonIsHotOnlyWhileThePointerIsOverIt) {
    At(tool, "", CPoint{12, 12});
    Expect([this] { return tool.IsHot(); });
    At(dialog.Item(kName), "", CPoint{10, 10});
    Expect([this] { return !tool.IsHot(); });
    At(tool, "", CPoint{12, 12});
    Expect([this] { return tool.IsHot(); });
    Xdo("mousemove 5 5");
    Expect([this] { return !tool.IsHot(); });
    Play();
}

}  // namespace
