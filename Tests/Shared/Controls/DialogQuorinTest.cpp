/*
 * Runs two settings dialogs through scripts and checks what reaches the drawing's settings and
 * what reaches the user's file. A small one-field dialog covers OK, cancel, saving defaults, and
 * how collapsing changes size and place; the larger one covers its defaults, stored choices and
 * line settings moved under a key suffix. Dialogs are opened modally and stay open while the test
 * goes on, so window references hold only until a script closes them.
 */
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

constexpr int kSize = 300;

// Answers none for a key missing from the user's file, so a test can tell unwritten from written.
std::wstring UserSetting(std::wstring_view key) {
    return CDrawEntity::ReadSettingsFile(kGeneralSection, key, L"none");
}

int Setting(std::wstring_view key) {
    return CDrawEntity::GetSettingInt(kGeneralSection, key, -99);
}

const DialogTemplate kSizeTemplate{
    1, L"Размер", ui::Column{ui::Row{L"Размер", ui::Edit(kSize)}, ui::CollapseBar(), ui::SaveDefaultButton()}};

struct SizeDialog : CDialogQuorin {
    explicit SizeDialog(std::optional<CPoint> place = {}) : CDialogQuorin(kSizeTemplate), place(place) {}
    bool OnInitDialog() override {
        // The move comes before the base call so that the base class sees the given place as the
        // starting one.
        if (place) MoveWindow({*place, GetWindowRect().Size()});
        return CDialogQuorin::OnInitDialog();
    }
    void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, kSize, size); }
    void ExchangeSettings(const SettingsExchange& settings) override { settings.Value(L"Size", size, 4); }
    bool CheckData() override { return size > 0 || Refuse(L"Мало"); }

    int size = 0;
    std::optional<CPoint> place;
};

struct BaseDialog : HostTest {
    void Open(std::optional<CPoint> place = {}) {
        // place is captured by value because Open returns while the dialog is still up. The
        // SizeDialog lives inside the lambda, so the window is reached through GetScriptWindow.
        Do([place] { SizeDialog(place).DoModal(); });
        dialog = GetScriptWindow()->GetSafeHwnd();
    }
    int Height() const { return dialog.Get()->GetClientRect().Height(); }

    HWND dialog;
};

TEST_F(BaseDialog, OkChecksAndStoresInTheDrawingAndSaveAsDefaultStoresUncheckedInTheUserFileToo) {
    Open();
    EXPECT_EQ(ControlText(kSize), L"4");
    // Zero fails CheckData, so the message appears, nothing is stored and the dialog stays open.
    EXPECT_THAT(Run(L":set 300 0\n:click 1"), HasSubstr(L"Мало"));
    EXPECT_EQ(Setting(L"Size"), -99);
    // 10001 expands the dialog first, since the save button sits below the collapse bar. Saving
    // defaults skips CheckData, so the 0 that OK refused goes into the user's file.
    Run(L":click 10001\n:click 10002");
    EXPECT_EQ(UserSetting(L"Size"), L"0");
    Run(L":set 300 7\n:click 1");
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Setting(L"Size"), 7);
    EXPECT_EQ(UserSetting(L"Size"), L"0");

    Open();
    Run(L":set 300 9\n:click 2");
    EXPECT_EQ(Setting(L"Size"), 7);
}

TEST_F(BaseDialog, OpensCollapsedAndStillExpandsAfterBeingMovedAndHiddenForAPick) {
    Open();
    auto& window = static_cast<SizeDialog&>(*dialog.Get());
    // Collapsed, the client area ends 6 units below the collapse line; the expected height is
    // taken from the control so that it follows the layout.
    const int collapsed = window.Item(kCollapseLine).GetRectInParent().bottom + 6;
    EXPECT_EQ(Height(), collapsed);
    EXPECT_EQ(ControlText(kCollapseButton), L"< >");

    window.MoveWindow(window.GetRectInParent() + CPoint{0, 50});
    window.BeginEditorCommand();
    EXPECT_FALSE(window.IsWindowVisible());
    window.CompleteEditorCommand();
    EXPECT_EQ(Height(), collapsed);
    Run(L":click 10001");
    EXPECT_EQ(Height(), kSizeTemplate.NaturalSize().cy);

    Run(L":click 2");
    EXPECT_EQ(UserSetting(L"MaxDial"), L"1");
    Open();
    EXPECT_EQ(Height(), kSizeTemplate.NaturalSize().cy);
    EXPECT_EQ(ControlText(kCollapseButton), L"> <");
}

// Where the dialog first stands has no say, the top of the screen included.
TEST_F(BaseDialog, OpensCollapsedAtTheTopOfTheScreenAndExpandsThere) {
    Open(CPoint{30, 0});
    auto& window = static_cast<SizeDialog&>(*dialog.Get());
    EXPECT_EQ(Height(), window.Item(kCollapseLine).GetRectInParent().bottom + 6);
    EXPECT_EQ(ControlText(kCollapseButton), L"< >");
    Run(L":click 10001");
    EXPECT_EQ(window.GetWindowRect(), CRect(CPoint{30, 0}, kSizeTemplate.NaturalSize()));
}

// The state goes to the user's file when the dialog goes, however it closes, and as it was when nobody toggled it.
TEST_F(BaseDialog, CollapsingReturnsToTheRememberedPlaceAndTheStateIsWrittenWhenTheDialogGoes) {
    Open();
    auto& window = static_cast<SizeDialog&>(*dialog.Get());
    const CRect collapsed = window.GetWindowRect();
    Run(L":click 10001");
    const CRect full(collapsed.TopLeft(), CSize(collapsed.Width(), kSizeTemplate.NaturalSize().cy));
    EXPECT_EQ(window.GetWindowRect(), full);
    EXPECT_EQ(UserSetting(L"MaxDial"), L"none");

    // Moved 40 to the right while expanded, the dialog still collapses to the rectangle it had
    // before expanding.
    window.MoveWindow(window.GetRectInParent() + CPoint{40, 0});
    Run(L":click 10001");
    EXPECT_EQ(window.GetWindowRect(), collapsed);
    window.MoveWindow(window.GetRectInParent() + CPoint{40, 0});
    Run(L":click 10001");  // expanding keeps the dialog where the user put it
    EXPECT_EQ(window.GetWindowRect().TopLeft(), (collapsed.TopLeft() + CPoint{40, 0}));
    Run(L":click 2");
    EXPECT_EQ(UserSetting(L"MaxDial"), L"1");

    // 5 counts as expanded, and with no toggle it stays 5 and is not turned into 1.
    CDrawEntity::WriteUserIni(kGeneralSection, L"MaxDial", L"5");
    Open();
    EXPECT_EQ(Height(), kSizeTemplate.NaturalSize().cy);
    Run(L":click 2");
    EXPECT_EQ(UserSetting(L"MaxDial"), L"5");
    { SizeDialog unseen; }
    // A dialog that was built but never opened must not change the stored state when destroyed.
    EXPECT_EQ(UserSetting(L"MaxDial"), L"5");
    CDrawEntity::WriteUserIni(kGeneralSection, L"MaxDial", L"abc");
    Open();
    EXPECT_EQ(ControlText(kCollapseButton), L"< >");
    // abc opens collapsed, and closing replaces it with 0 even though nobody toggled.
    Run(L":click 1");
    EXPECT_EQ(UserSetting(L"MaxDial"), L"0");
}

// The user has put the collapsed dialog at the bottom of the screen; expanding it lifts it just enough to show it all.
TEST_F(BaseDialog, ExpandingNearTheBottomOfTheScreenKeepsTheWholeDialogOnIt) {
    Open();
    auto& window = static_cast<SizeDialog&>(*dialog.Get());
    const CRect screen = GetScreenRect();
    // The shift puts the bottom edge 5 above the screen's: with a screen bottom of 1000 and a
    // window bottom of 600 it is 395, giving 995. Expanding needs more than those 5, so the top
    // must rise.
    window.MoveWindow(window.GetRectInParent() + CPoint{0, screen.bottom - 5 - window.GetWindowRect().bottom});
    const CRect collapsed = window.GetWindowRect();
    Run(L":click 10001");
    EXPECT_EQ(Height(), kSizeTemplate.NaturalSize().cy);
    EXPECT_EQ(window.GetWindowRect().left, collapsed.left);
    EXPECT_EQ(window.GetWindowRect().bottom, screen.bottom);
}

struct SharedSettings : HostTest {
    CDialog& Open() {
        Do([] { CDialog1().DoModal(); });
        return static_cast<CDialog&>(*GetScriptWindow());
    }
};

TEST_F(SharedSettings, OpensWithDefaultsOfWhichSomeFollowOtherKeys) {
    CDrawEntity::SetSettingInt(kGeneralSection, L"PTM10", 4);
    CDrawEntity::SetSettingInt(kGeneralSection, L"bMassaDB", 0);
    CDialog& dialog = Open();
    const std::pair<int, const wchar_t*> texts[] = {{244, L"4"}, {243, L"4"}, {233, L"4"},        {234, L"1"},
                                                    {235, L"0"}, {236, L"0"}, {223, L"3"},        {242, L"5"},
                                                    {239, L"0"}, {240, L"1"}, {241, L"*ТЕКУЩИЙ*"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
    for (const int id : {203, 206, 208, 210, 213, 224, 227, 230, 237, 250, 251, 296}) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(id)) << id;
    }
    // 239 and 240 appear in the text table too: a disabled field still shows its value.
    for (const int id : {201, 202, 205, 212, 215, 226, 229, 232, 239, 240}) {
        EXPECT_FALSE(dialog.Item(id).IsWindowEnabled()) << id;
    }
    EXPECT_EQ(FindLayoutFaults(dialog), L"");
    SaveForReview(dialog, L"SharedSettings");
}

TEST_F(SharedSettings, StoresTheChoicesButNeverTheTextStyleAsADefault) {
    CDrawEntity::SetSettingInt(kGeneralSection, L"ColOL", 123);
    CDrawEntity::SetSettingInt(kGeneralSection, L"WidTL", 35);
    CDialog& dialog = Open();
    Run(LR"(
        :click 207
        :set 201 Таблицы
        :click 227
        :choose 241 Standard
        :check 251 0
        :set 240 0,8
        :set 233 много
        :click 1
    )");
    // The word in 233 makes button 1 refuse, so the same dialog is still up and WidTL keeps its 35
    // in the drawing.
    ASSERT_EQ(GetScriptWindow(), &dialog);
    EXPECT_EQ(Setting(L"WidTL"), 35);

    Run(L":set 233 3\n:click 10002");
    // ColOL passes unchanged from the drawing's settings to the user's file, and 0,8 typed with a
    // comma is stored as 0.8. The chosen style is left out.
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {
        {L"ColOL", L"123"},   {L"WidTL", L"-10"},  {L"LaySpec", L"Таблицы"}, {L"LayFormat", L"*ТЕКУЩИЙ*"},
        {L"WFactor", L"0.8"}, {L"Oblique", L"-1"}, {L"PTM10", L"3"},         {L"TextStyleId", L"none"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(UserSetting(key), value);

    Run(L":click 1");
    EXPECT_EQ(UserSetting(L"TextStyleId"), L"none");
    // The style returns although the user's file has none, so OK keeps it with the drawing.
    // Choosing a named style leaves 240 enabled, unlike the current-style entry in the defaults
    // test.
    const CDialog& again = Open();
    EXPECT_EQ(again.GetDlgItemText(241), L"Standard");
    EXPECT_EQ(again.GetDlgItemText(201), L"Таблицы");
    EXPECT_TRUE(again.Item(240).IsWindowEnabled());
}

TEST_F(SharedSettings, AContainerMovesTheLineSettingsOfAnotherSetByTheirSuffix) {
    CDialog1 page;
    Do([&page] { page.DoModal(); });
    ASSERT_EQ(GetScriptWindow(), &page);
    CDrawEntity::SetSettingInt(kGeneralSection, L"ColOL_DO", 5);
    CDrawEntity::SetSettingDouble(kGeneralSection, L"THeigh_DO", 4);
    page.LoadLineSettings(L"_DO");
    EXPECT_EQ(page.m_dTHeigh, 4);
    EXPECT_EQ(page.GetDlgItemText(CLineSettingsPage::kTextHeight), L"4") << "the page shows what it loaded";

    Run(L":choose 241 Standard");
    // This fills m_idTextStyle from the choice in 241, so it has to run before the saves that
    // write the handle.
    EXPECT_TRUE(page.ApplyTextStyleSelection());
    EXPECT_FALSE(page.m_idTextStyle.isNull());
    // With false the drawing gets the values, the style handle among them as a 64-bit integer;
    // with true they go to the user's file, where the handle is left out.
    EXPECT_TRUE(page.SaveLineSettings(false, L"_X"));
    EXPECT_TRUE(page.SaveLineSettings(true, L"_Y"));
    EXPECT_EQ(Setting(L"ColOL_X"), 5);
    EXPECT_EQ(CDrawEntity::GetSettingDouble(kGeneralSection, L"THeigh_X", 0), 4);
    EXPECT_EQ(CDrawEntity::GetSettingInt64(kGeneralSection, L"TextStyleId_X", 0),
              static_cast<std::int64_t>(page.m_idTextStyle.handle().value()));
    EXPECT_EQ(UserSetting(L"ColOL_Y"), L"5");
    EXPECT_EQ(UserSetting(L"TextStyleId_Y"), L"none") << "a handle is never a default";

    Run(L":set 233 много");
    EXPECT_FALSE(page.ApplyTextStyleSelection()) << "a refused value";
    page.m_idTextStyle = {};
    // With the id null, the selection falls back from Standard to the current-style entry.
    page.SelectCurrentTextStyle();
    EXPECT_EQ(page.GetDlgItemText(241), L"*ТЕКУЩИЙ*");
}

}  // namespace
