/*
 * Works the three-page options dialog of OPTIONS_QN and checks where its values end up: in the
 * drawing, in the user's ini file, or nowhere. Values are read back by opening the dialog again,
 * from the ini file or from the drawing's stored entries. The same control number can occur on
 * more than one page, so a script has to choose the page before it sets such a control.
 */
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Controls/TabCtrl.h"
#include "Platform/Windows/WindowScript.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"
#include "Tests/Support/StoredSettings.h"

namespace {

struct ProductOptions : HostTest {
    ProductOptions() : HostTest({kMainModule}) {}

    static std::wstring UserValue(std::wstring_view section, std::wstring_view key) {
        // "none" stands for a missing key, which lets a test tell it from an empty value.
        return os::ReadIni(L"C:\\Quorin\\App\\Quorin++.ini", section, key).value_or(L"none");
    }
};

TEST_F(ProductOptions, SavesAllPagesInTheDrawingAndOnRequestAsDefaults) {
    Run(L"OPTIONS_QN\n:set 253 50\n:set 223 4");
    SaveForReview(*GetScriptWindow(), L"OptionsTables");
    Run(L":choose 200 Детали оформления\n:set 223 5");
    SaveForReview(*GetScriptWindow(), L"OptionsDetails");
    Run(L":choose 200 Общие\n:check 228 1\n:check 284 0\n:choose 281 Электрика\n:key Enter");
    SaveForReview(*GetScriptWindow(), L"OptionsGeneral");
    EXPECT_EQ(UserValue(L"DocBar", L"Show"), L"1");
    EXPECT_EQ(UserValue(L"Settings", L"CPField"), L"0");
    // The switches reach the user's file at once, but the specialization does not until button 3
    // is clicked below. That click comes in a newly opened dialog, so the defaults it writes are
    // values the first dialog left behind.
    EXPECT_EQ(UserValue(L"General", L"Specialization"), L"none");

    Run(L":click 2\nOPTIONS_QN\n:click 3");
    const TagValues defaults{{L"Scale", L"50"}, {L"Specialization", L"2"}, {L"THeigh", L"4"}, {L"THeigh_DO", L"5"}};
    for (const auto& [key, value] : defaults) EXPECT_EQ(UserValue(L"General", key), value);
}

// A user's file written before shows as it stood on the page "Общие"; OK writes its switches back unchanged and keeps
// the specialization in the drawing, as an integer.
TEST_F(ProductOptions, AnOlderUserFileComesBackAsItWasStored) {
    const std::wstring userIni = L"C:\\Quorin\\App\\Quorin++.ini";
    ASSERT_TRUE(os::WriteLines(userIni, {L"[DocBar]", L"Show=1", L"[Settings]", L"CPShow=1", L"CPDbl=1", L"CPField=0",
                                         L"[General]", L"Specialization=2"}));
    // Two failed reads would also compare equal, which is why the write above is asserted before
    // the texts are compared.
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Run(L"OPTIONS_QN\n:choose 200 Общие");
    // The file is named by its place on the user's own system.
    EXPECT_EQ(ControlText(201), FromUtf8(os::NativePath(userIni, os::Access::kWrite)));
    EXPECT_EQ(os::ReadTextFile(ControlText(201)), before);
    // The digits follow Show, CPShow, CPDbl and CPField; the last is the one switched off.
    EXPECT_EQ(ControlText(228) + ControlText(282) + ControlText(283) + ControlText(284), L"1110");
    EXPECT_EQ(ControlText(281), L"Электрика");
    Run(L":key Enter");
    EXPECT_EQ(os::ReadTextFile(userIni), before);
    EXPECT_EQ(StoredInDrawing(L"Specialization"), L"90 2");
}

// Ctrl+Tab turns the pages from within a page, and goes round; Ctrl+Shift+Tab turns them back.
TEST_F(ProductOptions, CtrlTabTurnsThePages) {
    Run(L"OPTIONS_QN\n:set 223 4\n:key Ctrl+Tab");
    CWnd& tabs = *GetScriptWindow()->GetDlgItem(200);
    EXPECT_EQ(tabs.SendMessage(TCM_GETCURSEL), 1);
    Run(L":key Ctrl+Tab\n:key Ctrl+Tab");
    EXPECT_EQ(tabs.SendMessage(TCM_GETCURSEL), 0);
    // Going back from page 0 leads to page 2, where control 228 can then be reached.
    Run(L":key Ctrl+Shift+Tab\n:check 228 1");
    EXPECT_EQ(tabs.SendMessage(TCM_GETCURSEL), 2);
}

TEST_F(ProductOptions, OneRefusedValueStoresNothing) {
    EXPECT_THAT(Run(L"OPTIONS_QN\n:set 223 4\n:set 253 0\n:click 1"), HasSubstr(L"должен быть больше 0"));
    // The second refusal is on another page, yet the valid 50 is not stored either: after Esc the
    // reopened dialog shows 1 and 3.
    Run(L":set 253 50\n:choose 200 Детали оформления\n:set 223 x\n:click 1\n:key Esc\nOPTIONS_QN");
    EXPECT_EQ(ControlText(253), L"1");
    EXPECT_EQ(ControlText(223), L"3");
}

}  // namespace
