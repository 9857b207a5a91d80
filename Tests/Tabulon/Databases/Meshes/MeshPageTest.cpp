/*
 * Drives the mesh page through its controls and compares the fields on screen with the record that
 * its mesh gives back. The fixture writes a base with two bars, 6 and 12, and points the DBPath
 * setting at its folder. Dialogs are opened through Do and then worked by Run.
 */
#include "Platform/Os/Files.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Tabulon/Databases/Meshes/DialogDBSetka.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace tabulon {
namespace {

struct MeshPage : HostTest {
    MeshPage() {
        // The precision is global and would otherwise carry over from an earlier test.
        gMassPrecision = {};
        const std::wstring folder = L"C:\\Users\\User\\Documents\\Bases";
        os::CreateFolder(folder);
        EXPECT_TRUE(os::WriteTextFile(folder + L"\\Б.txt", L"A-I\nГОСТ 5781\nшаблон\n\n6$0.222\n12$0.888\n/\n"));
        CDrawEntity::SetSettingString(L"Settings", L"DBPath", folder);
    }

    // Returns the message shown, if there is one, and leaves the verdict in accepted.
    std::wstring Apply() {
        return Do([this] { accepted = page.ApplySelection(); });
    }

    CDialogDBSetka page;
    bool accepted = false;
};

TEST_F(MeshPage, FollowsTheEditsAndRefusesAnImpossibleMesh) {
    page.LoadRecord({L"4С|6A-I-100/6A-I-100|105x425|25+25/25+25", L"Б|A-I|Г|0.222$Б|A-I|Г|0.222"});
    Do([this] { page.DoModal(); });
    EXPECT_EQ(ControlText(223), L"20.4");  // 0.222 x (11 x 4.25 + 43 x 1.05)
    EXPECT_EQ(ControlText(290), L"");

    Run(L":click 252\n:choose 210 12\n:click 1\n:set 282 300\n:choose 245 5С");
    // 1000 mm between the outer bars hold three steps of 300 and a rest of 100, which needs one
    // more bar: five in all, recorded as 300(100).
    EXPECT_EQ(ControlText(225), L"18.9");  // 0.888 x 5 x 4.25
    EXPECT_THAT(ControlText(290), HasSubstr(L"сетки типа 5"));
    EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
    SaveForReview(*GetScriptWindow(), L"MeshPage");
    Apply();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(page.mesh.MakeRecord().record, L"5С|12A-I-300(100)/6A-I-100|105x425|25+25/25+25");
    // The bar chosen anew brings the standard of its base; the other keeps the "Г" it was loaded
    // with.
    EXPECT_EQ(page.mesh.MakeRecord().bars, L"Б|A-I|ГОСТ 5781|0.8880$Б|A-I|Г|0.2220");

    Run(L":set 283 0");
    EXPECT_THAT(Apply(), HasSubstr(L"не размещаются"));
    EXPECT_FALSE(accepted);
}

TEST_F(MeshPage, TheSecondBarIsChosenWhereTheFirstWas) {
    Do([this] { page.DoModal(); });
    Run(L":click 252\n:choose 208 Б\n:choose 209 A-I\n:choose 210 12\n:click 1\n:click 253");
    const auto chosen = [](int id) {
        // ControlText would give all the rows, so the selected one is asked of the list box
        // itself.
        return static_cast<const CListBox*>(GetScriptWindow()->GetDlgItem(id))->GetCurText();
    };
    EXPECT_EQ(chosen(209), L"A-I");
    EXPECT_EQ(chosen(210), L"12");
    Run(L":choose 210 6\n:click 1");
    EXPECT_EQ(ControlText(279), L"6A-I-");
    EXPECT_EQ(ControlText(278), L"12A-I-");
}

}  // namespace
}  // namespace tabulon
