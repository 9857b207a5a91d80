// The list box that paints itself and its scroll bars, under the real mouse and each window manager: a held arrow
// steps at once and then repeats, the thumb follows a drag, the bar notices by itself that the mouse has gone, and an
// item too long for the list is shown whole in a tip that takes neither the activation nor the click, and a message
// box takes the hot item away.
#include <QApplication>
#include <QMessageBox>

#include "Platform/Os/Format.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/SystemColors.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/ListBox/CoolListBox.h"
#include "Tests/Platform/Qt/DesktopTest.h"

namespace {

using namespace ui;

constexpr int kList = 264;

Resources resources;
const DialogTemplate kDialog{1, L"Список", Column{ListBox(kList).Size(200, 200), OkCancel()}, 0, resources};

class CoolListBoxInput : public DesktopTest, public UnderEachWindowManager {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        dialog.Create();
        list.SubclassDlgItem(kList, dialog);
        for (int number = 0; number < 100; ++number) list.AddString(Format(L"Поз. %03d", number));
        dialog.ShowWindow(SW_SHOW);
    }

    const CCoolScrollBar& Bar() const { return static_cast<const CCoolScrollBar&>(*list.GetChildren()[0]); }
    CPoint CenterOf(int index) const {
        CRect rect;
        list.GetItemRect(index, rect);
        return rect.CenterPoint();
    }
    static const CWnd* ShownTip() {
        for (const CWnd* window : TopLevelWindows()) {
            if ((window->GetExStyle() & WS_EX_TRANSPARENT) && window->IsWindowVisible()) return window;
        }
        return nullptr;
    }
    CPoint LowerArrow() const { return {Bar().GetClientRect().Width() / 2, Bar().GetClientRect().bottom - 5}; }

    CDialog dialog{kDialog};
    CCoolListBox list;
    int hotChanges_ = 0;
};

TEST_P(CoolListBoxInput, AHeldArrowStepsAtOnceAndThenRepeats) {
    Expect([this] { return Bar().IsWindowVisible(); });
    MouseAt([this]() -> const CWnd& { return Bar(); }, "mousedown 1", LowerArrow());
    Expect([this] { return list.GetTopIndex() >= 1; });
    Shot("arrow-pressed");
    // After the delay the steps come every 55 ms, for as long as the button is held.
    Expect([this] { return list.GetTopIndex() >= 8; });
    Xdo("mouseup 1");
    Expect([this] { return Bar().GetPart() == CCoolScrollBar::kSecondArrow; });  // hot again after the release
    Play();
}

TEST_P(CoolListBoxInput, TheThumbFollowsADragAndTheBarNoticesTheMouseLeaving) {
    Expect([this] { return Bar().IsWindowVisible(); });
    MouseAt([this]() -> const CWnd& { return Bar(); }, "mousedown 1",
            [this] { return Bar().GetThumbRect().CenterPoint(); }());
    Expect([this] { return Bar().GetPart() == CCoolScrollBar::Pressed(CCoolScrollBar::kThumb); });
    Xdo("mousemove_relative 0 60");
    Expect([this] { return list.GetTopIndex() > 20; });
    Xdo("mouseup 1");
    Expect([this] { return Bar().GetPart() == CCoolScrollBar::kThumb && Bar().IsMouseIn(); });
    Shot("thumb-dragged");
    // No event tells it that the mouse went: its own timer finds out.
    Xdo("mousemove_relative -- -300 0");
    Expect([this] { return !Bar().IsMouseIn() && Bar().GetPart() == CCoolScrollBar::kNowhere; });
    Play();
}

TEST_P(CoolListBoxInput, AnItemTooLongIsShownWholeAndTheClickGoesThroughTheTip) {
    list.InsertString(1, L"Двутавр стальной горячекатаный с параллельными гранями полок 20Б1");
    dialog.OnControl(kList, CCoolListBox::kHotItemChanged, [this] { ++hotChanges_; });
    Expect([this] { return GetActiveWindow() == &dialog && Bar().IsWindowVisible(); });
    Then([this] { MoveMouse(list, CenterOf(3), ""); });
    Then([this] { MoveMouse(list, CenterOf(1), ""); });
    Expect([] { return ShownTip() != nullptr; });
    // Beyond the list's right edge the screen shows the item's hot frame, drawn by the tip.
    Expect([this] {
        const CRect tip = ShownTip()->GetWindowRect();
        const int listRight = list.ClientToScreen(list.GetClientRect()).right;
        return tip.right > listRight &&
               ScreenShows({listRight + 2, tip.top, tip.right, tip.bottom}, GetSysColor(COLOR_WINDOWTEXT));
    });
    Shot("tip");
    // It stays, though it came up under the mouse: the hot item does not change again.
    Then([this] { hotChanges_ = 0; });
    Xdo("sleep 0.3");
    Expect([this] { return ShownTip() != nullptr && hotChanges_ == 0; });
    Expect([this] { return GetActiveWindow() == &dialog; });
    Xdo("click 1");
    Expect([this] { return list.GetCurSel() == 1 && GetActiveWindow() == &dialog; });
    Then([this] { MoveMouse(list, CenterOf(4), ""); });
    Expect([] { return ShownTip() == nullptr; });
    Shot("short-item");
    Play();
}

// A message box is no window of the dialog's: the list never sees the pointer go away over it, and the item that was
// clicked must not keep its hot frame once the box has closed.
TEST_P(CoolListBoxInput, AMessageBoxTakesTheHotFrameAway) {
    int answers = 0;
    dialog.OnClick(IDOK, [&answers] {
        MessageBox(L"Не задана сталь.", MB_OK | MB_ICONWARNING);
        ++answers;
    });
    const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    // A selected item shows the window-text colour only in its hot frame: its text is in the highlight's.
    const auto framed = [this](int index) {
        CRect rect;
        list.GetItemRect(index, rect);
        return ScreenShows(list.ClientToScreen(rect), GetSysColor(COLOR_WINDOWTEXT));
    };
    Expect([this] { return GetActiveWindow() == &dialog; });
    Then([this] { MoveMouse(list, CenterOf(2), "click 1"); });
    Expect([&] { return list.GetCurSel() == 2 && framed(2); });
    Xdo("key Return");
    Expect([&] { return box() && box()->text() == "Не задана сталь."; });
    Then([this] { MoveMouse(dialog, {dialog.GetClientRect().right - 5, dialog.GetClientRect().bottom - 5}, ""); });
    Xdo("key Return");
    Expect([&] { return answers == 1 && !box() && GetActiveWindow() == &dialog; });
    Expect([&] { return list.GetCurSel() == 2 && !framed(2); });
    Shot("after-the-box");
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(CoolListBoxInput);

}  // namespace
