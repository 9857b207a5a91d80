// The tab control that paints itself, under the real mouse and keyboard and under each window manager: its tabs carry
// pictures, a disabled one is engraved, a click or a key picks another tab and its page, and Ctrl+Tab steps through
// the tabs from anywhere in the dialog; a tab's text is edited in place, and overwritten after Insert with a caret
// twice as wide.
#include <QApplication>
#include <QLineEdit>
#include <QStyle>

#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/CoolTab.h"
#include "Tests/Platform/Qt/DesktopTest.h"

namespace {

using namespace ui;

enum Id { kTabs = 228, kHeight = 261 };

constexpr COLORREF kGround = RGB(255, 0, 255);
constexpr COLORREF kColors[] = {RGB(200, 30, 30), RGB(0, 150, 60), RGB(0, 90, 200), RGB(230, 150, 0)};

// A square of 16 by 16 in the colour, with a dark edge, on the ground colour.
CBitmap Square(COLORREF color) {
    CBitmap picture({16, 16}, kGround);
    CDC dc(picture);
    dc.FillRect({2, 2, 14, 14}, CBrush(RGB(0, 0, 0)));
    dc.FillRect({3, 3, 13, 13}, CBrush(color));
    return picture;
}

Resources resources;
const DialogTemplate kPage{2, L"", Column{Row{Label(L"Высота"), Edit(kHeight)}, Space(100)}, 0, resources};
const DialogTemplate kDialog{1, L"Вкладки с картинками", Column{Tabs(kTabs, {2}).Width(400), OkCancel()}, 0, resources};

class CoolTabInput : public DesktopTest, public UnderEachWindowManager {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        dialog.Create();
        tabs.SubclassDlgItem(kTabs, dialog);
        CCoolImageList* images = CCoolImageList::Create(16, 16);
        for (const COLORREF color : kColors) CCoolImageList::AddMasked(images, Square(color), kCornerColor);
        tabs.SetImageList(images, CCoolTab::kNormalImages, true);
        const wchar_t* titles[] = {L"Основные", L"Выборка", L"Сетки", L"Каркасы"};
        for (int i = 0; i < 4; ++i) {
            pages[i].CreatePage(dialog);
            tabs.AddTab(titles[i], UINT(-1), &pages[i]);
            tabs.SetTabImage(i, i);
        }
        tabs.EnableTab(2, false);
        dialog.OnNotification(kTabs, TCN_SELCHANGE, [this] { ++changes; });
        dialog.ShowWindow(SW_SHOW);
    }

    // The tab as the screen shows it.
    CRect OnScreen(int index) const {
        const CRect tab = tabs.GetTabRect(index);
        return {tabs.ClientToScreen(tab.TopLeft()), tab.Size()};
    }
    void ClickTab(int index) {
        MouseAt([this]() -> const CWnd& { return tabs; }, "click 1", tabs.GetTabRect(index).CenterPoint());
    }
    bool Shown(int index) const {
        for (int i = 0; i < 4; ++i) {
            if (pages[i].IsWindowVisible() != (i == index)) return false;
        }
        return tabs.GetCurSel() == index;
    }

    CDialog dialog{kDialog};
    CCoolTab tabs;
    CDialog pages[4]{CDialog(kPage), CDialog(kPage), CDialog(kPage), CDialog(kPage)};
    int changes = 0;
};

TEST_P(CoolTabInput, TabsShowTheirPicturesAndADisabledOneIsEngraved) {
    Expect([this] { return Shown(0); });
    Expect([this] { return ScreenShows(OnScreen(0), kColors[0]) && ScreenShows(OnScreen(3), kColors[3]); });
    // The disabled tab's picture is cut out in the highlight and shadow colours, with nothing of its own colour.
    Expect([this] {
        return !ScreenShows(OnScreen(2), kColors[2]) && !ScreenShows(OnScreen(2), kGround) &&
               ScreenShows(OnScreen(2), GetSysColor(COLOR_BTNSHADOW));
    });
    MouseAt([this]() -> const CWnd& { return tabs; }, "", tabs.GetTabRect(1).CenterPoint());
    Shot("pictures-and-hot");
    Play();
}

TEST_P(CoolTabInput, TheMouseAndTheKeysPickTabsAndTheirPages) {
    // From a page the keyboard goes on to the page of the tab clicked.
    MouseAt([this]() -> const CWnd& { return *pages[0].GetDlgItem(kHeight); }, "click 1", std::nullopt);
    Expect([this] { return pages[0].GetDlgItem(kHeight)->HasFocus(); });
    ClickTab(1);
    Expect([this] { return Shown(1) && changes == 1 && pages[1].GetDlgItem(kHeight)->HasFocus(); });
    ClickTab(2);  // disabled
    Then([this] { EXPECT_TRUE(Shown(1)); });
    // A click on the current tab gives it the keyboard, and the arrows pass the disabled tab by.
    ClickTab(1);
    Expect([this] { return tabs.HasFocus(); });
    Xdo("key Right");
    Expect([this] { return Shown(3) && changes == 2 && tabs.HasFocus(); });
    Shot("right-arrow");
    Xdo("key Right Left");
    Expect([this] { return Shown(1) && changes == 3; });
    Xdo("key Home");
    Expect([this] { return Shown(0) && changes == 4; });
    Play();
}

TEST_P(CoolTabInput, CtrlTabStepsThroughTheTabsFromWithinAPage) {
    MouseAt([this]() -> const CWnd& { return *pages[0].GetDlgItem(kHeight); }, "click 1", std::nullopt);
    Expect([this] { return pages[0].GetDlgItem(kHeight)->HasFocus(); });
    Xdo("key ctrl+Tab");
    Expect([this] { return Shown(1) && changes == 1 && pages[1].GetDlgItem(kHeight)->HasFocus(); });
    Xdo("key ctrl+Tab");
    Expect([this] { return Shown(3) && changes == 2; });
    Xdo("key ctrl+Tab");
    Expect([this] { return Shown(0) && changes == 3; });  // round to the first
    Xdo("key ctrl+shift+Tab");
    Expect([this] { return Shown(3) && changes == 4 && pages[3].GetDlgItem(kHeight)->HasFocus(); });
    Shot("ctrl-tab");
    // Tab alone still goes from control to control.
    Xdo("key Tab");
    Expect([this] { return !pages[3].GetDlgItem(kHeight)->HasFocus() && Shown(3); });
    Play();
}

TEST_P(CoolTabInput, ATabsTextIsOverwrittenInPlaceAfterInsertUnderAWideCaret) {
    tabs.ModifyCoolStyle(0, CCoolTab::kEditLabels);
    const auto caretWidth = [] {
        const auto* line = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        return line ? line->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, line) : -1;
    };
    const auto text = [this] {
        _tsheetstruct tab;
        tabs.GetTabItem(0, &tab);
        return std::wstring(tab.Text());
    };
    Expect([this] { return Shown(0); });
    ClickTab(0);
    Xdo("key F2");
    Expect([&] { return caretWidth() == 1; });
    Xdo("key Home Insert");
    Expect([&] { return caretWidth() == 2; });
    Xdo("type AB");
    Expect([&] { return text() == L"ABновные"; });
    Shot("overwritten");
    Xdo("key Return");
    Expect([&] { return text() == L"ABновные" && caretWidth() == -1; });
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(CoolTabInput);

}  // namespace
