/*
 * Checks, through the scripted TEXTSPEC_QN dialogs, that OK stores the options in the drawing
 * alone, while control 316 also writes the user file from which a new drawing takes its values.
 */
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct RowEditorOptions : HostTest {
    RowEditorOptions() : HostTest({kTabulonModule}) {}
};

TEST_F(RowEditorOptions, OkKeepsTheValuesInTheDrawingAndTheDefaultButtonInTheUserFileToo) {
    CDrawEntity::SetSettingString(L"Settings", L"M2", L"кв.м");
    Run(L"TEXTSPEC_QN\n:click 227");
    EXPECT_EQ(ControlText(420), L"8");
    Run(L":set 223 50\n:set 420 10\n:check 287 1\n:set 275 x\n:click 1");
    // A number that does not convert keeps the dialog open and stores nothing.
    EXPECT_EQ(ControlText(223), L"50");
    // The 8 is the fallback passed in: the 10 typed for HRow was valid, but the failed field 275
    // held back the other values too.
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Settings", L"HRow", 8), 8);
    Run(L":set 275 1,5\n:click 1");
    EXPECT_EQ(CDrawEntity::GetQuorinScale(), 50);
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Settings", L"HRow"), 10);
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Settings", L"DXText"), 1.5);
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Settings", L"Line8"), 1);
    EXPECT_EQ(CDrawEntity::GetSettingString(L"Settings", L"M2"), L"кв.м");  // not shown, and kept
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Settings", L"HRow"), L"");

    // The options closed with OK, but the dialog they were opened from is still up, so 227 can be
    // clicked without the command.
    Run(L":click 227\n:set 420 12\n:click 316\n:click 1");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Settings", L"HRow"), L"12");
    Run(L"NEW");
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Settings", L"HRow"), 12);
}

}  // namespace
