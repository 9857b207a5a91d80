#include "Mopc/Tools/DialogKeys.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Files.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct AddOns : HostTest {
    AddOns() : HostTest({kMopcModule}) {}
};

TEST_F(AddOns, OnlyTheChosenPropertiesBecomeCurrent) {
    {
        const auto line = Open<GcDbLine>(AddLine(0, 0, 10, 0), kForWrite);
        line->setLayer(CDrawEntity::GetOrCreateLayer(L"Оси"));
        line->setLineWeight(50);
        line->setLinetypeScale(20);
    }
    Run(L"MOPC_QN\n\n:check 203 0\n:check 209 1\n:click 1\n5,0");
    EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"Оси");
    EXPECT_EQ(gcedGetVarInt(L"CELWEIGHT"), kLineWeightByLayer);
    EXPECT_EQ(gcedGetVarReal(L"CELTSCALE"), 1);
    EXPECT_EQ(CDrawEntity::GetQuorinScale(), 20);
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(kGeneralSection, L"mopc_state"), L"1110000001");
}

TEST_F(AddOns, TheKeyboardSettingsAreKept) {
    // The file keeps the list as typed, trimmed; the module keeps it upper-cased, and shows it so.
    Run(L"KEYS_QN\n:set 208  text mtext \n:check 222 1\n:click 1\nKEYS_QN");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(kGeneralSection, L"KeysC"), L"text mtext");
    EXPECT_EQ(ControlText(208), L"TEXT MTEXT");
    EXPECT_EQ(ControlText(222), L"1");
    // A cancel changes nothing; an empty list is stored empty.
    Run(L":set 208 line\n:check 222 0\n:click 2\nKEYS_QN");
    EXPECT_EQ(ControlText(208), L"TEXT MTEXT");
    EXPECT_EQ(ControlText(222), L"1");
    Run(L":set 208 \n:click 1\nKEYS_QN");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(kGeneralSection, L"KeysC", L"ALL"), L"");
    EXPECT_EQ(ControlText(208), L"");
}

TEST_F(AddOns, TheKeyboardDialogShowsTheListTheModuleReadWhenItWasLoaded) {
    // Written by hand, in lower case, while the module was not loaded.
    gcrxUnloadModule(kMopcModule);
    CDrawEntity::WriteUserIni(kGeneralSection, L"KeysC", L" line pline ");
    ASSERT_TRUE(gcrxLoadModule(kMopcModule));
    Run(L"KEYS_QN");
    EXPECT_EQ(ControlText(208), L"LINE PLINE");
}

// The list's dialog as other callers may set it up: without the first check box, a title of its own, a list to read.
TEST_F(AddOns, TheKeyboardDialogTakesItsCallersTitleOrLocksTheList) {
    std::wstring title;
    DefineCommand(L"KEYS", [&title] {
        mopc::CDialogKeys dialog;
        dialog.text = L"LINE";
        dialog.title = title;
        dialog.DoModal();
    });
    for (const auto& [given, caption, editable] :
         {std::tuple(L"", L"Исключённые комманды", true), std::tuple(L"Список", L"Список", true),
          std::tuple(L"EDITDISABLE", L"Исключённые комманды", false)}) {
        title = given;
        Run(L"KEYS");
        EXPECT_EQ(ControlText(0), caption);
        EXPECT_EQ(GetScriptWindow()->Item(208).IsWindowEnabled(), editable) << given;
        EXPECT_FALSE(GetScriptWindow()->Item(221).IsWindowVisible());
        Run(L":click 2");
    }
    Run(L"KEYS_QN");
    EXPECT_TRUE(GetScriptWindow()->Item(221).IsWindowVisible());
}

TEST_F(AddOns, ASavedDrawingAndTheOneBeforeItAreCopied) {
    const std::wstring folder = CDrawEntity::GetTempFolder();
    CDrawEntity::WriteUserIni(kGeneralSection, L"SaveSave", L"3");
    os::CreateFolder(folder);
    ASSERT_TRUE(os::WriteFile(folder + L"\\old.dwg", "x"));
    os::SetWriteTime(folder + L"\\old.dwg", os::Now() - 4 * os::kMillisecondsPerDay);
    // Three and a half days are three whole days: that copy is as old as copies are kept, and stays.
    ASSERT_TRUE(os::WriteFile(folder + L"\\recent.dwg", "x"));
    os::SetWriteTime(folder + L"\\recent.dwg", os::Now() - 7 * os::kMillisecondsPerDay / 2);

    Run(L"SAVEAS\nC:\\Users\\User\\Documents\\План.dwg");
    const auto first = os::ReadFile(folder + L"\\План.dwg");
    ASSERT_TRUE(first);
    os::SetWriteTime(folder + L"\\План.dwg", os::Now() - 60000);
    Run(L"LINE\n0,0\n1,1\n\nQSAVE");
    EXPECT_EQ(os::ReadFile(folder + L"\\План-bak.dwg"), first);
    EXPECT_NE(os::ReadFile(folder + L"\\План.dwg"), first);
    EXPECT_FALSE(os::FileExists(folder + L"\\old.dwg"));
    EXPECT_TRUE(os::FileExists(folder + L"\\recent.dwg"));
}

TEST_F(AddOns, AnUnloadLeavesNoReactorOnAnyDrawing) {
    Run(L"NEW\nNEW");
    gcrxUnloadModule(kMopcModule);
    Run(L"LINE\n0,0\n1,1\n\nMOVE\nL\n\n0,0\n5,5\nCLOSE\n:answer no\nLINE\n0,0\n1,1\n\n");
    EXPECT_EQ(Count(), 1u);
}

}  // namespace
