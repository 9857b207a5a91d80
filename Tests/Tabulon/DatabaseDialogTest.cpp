/*
 * Asks the database dialog for an element through SelectDbElement, silently or with the window
 * shown, and checks the answer that comes back in the same choice. Silent checks run against a
 * small base written for the test, with DBPath pointed at its folder. Shown ones are driven by
 * script lines, and the file named in the choice decides which page opens.
 */
#include "Platform/Os/Files.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/Items/DialogDBIzd.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace tabulon {
namespace {

struct DatabaseDialog : HostTest {
    int Select(bool show) {
        int result = 0;
        output = Do([&] { result = SelectDbElement(dialog, choice, show); });
        return result;
    }

    CDialogDB dialog;
    DbChoice choice;
    // The text that Do returned for the last Select; silent checks expect it empty, on refusal
    // too.
    std::wstring output;
};

TEST_F(DatabaseDialog, SilentCheckAnswersWithTheElementOrRefusesQuietly) {
    const std::wstring folder = L"C:\\Users\\User\\Documents\\Bases";
    os::CreateFolder(folder);
    ASSERT_TRUE(os::WriteTextFile(folder + L"\\Б.txt",
                                  L"Болт\nГОСТ 7798\n$[ПРОФИЛЬ]\n\nМ12x50$0.5\n/\nПруток\nГОСТ 2590\nшаблон\n\n10$0.617\n/\n"));
    CDrawEntity::SetSettingString(L"Settings", L"DBPath", folder);

    // The class is found whatever its case, and the choice then takes the base's spelling, Болт.
    choice = {.file = L"Б", .className = L"болт", .element = L"М12x50"};
    EXPECT_EQ(Select(false), kDbChosen);
    EXPECT_EQ(output, L"");
    EXPECT_EQ(choice.massKind, -1);
    EXPECT_EQ(choice.className, L"Болт");
    EXPECT_EQ(choice.mass, L"0.5");
    EXPECT_EQ(choice.designation, L"ГОСТ 7798");

    choice = {.file = L"Б", .className = L"Пруток", .element = L"10"};
    EXPECT_EQ(Select(false), kDbChosen);
    // The bolt's template line begins with "$" and gave -1; this class's does not.
    EXPECT_EQ(choice.massKind, 1);

    // Пруток lists only 10, so nothing matches.
    choice = {.file = L"Б", .className = L"Пруток", .element = L"12"};
    EXPECT_EQ(Select(false), kDbCancelled);
    EXPECT_EQ(output, L"");
}

TEST_F(DatabaseDialog, TheKindOfFileChoosesThePage) {
    choice = {.file = L"s:)", .className = L"", .element = L"4С|6A-I-100/6A-I-100|105x425|25+25/25+25"};
    Select(true);
    EXPECT_EQ(ControlText(281), L"425");
    EXPECT_EQ(ControlText(309), L"Смотреть " + CDrawEntity::GetSetkaGost());
    EXPECT_TRUE(GetScriptWindow()->Item(309).IsWindowVisible());
    EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
    SaveForReview(*GetScriptWindow(), L"DatabaseMeshes");
    Run(L":choose 228 Основная база");
    EXPECT_FALSE(GetScriptWindow()->Item(309).IsWindowVisible());
    Run(L":click 2");

    // The extension counts in capitals too.
    choice = {.file = L"Items.QOR", .element = L"А-1"};
    Select(true);
    EXPECT_EQ(dialog.currentPage, CDialogDB::kItemsPage);
    EXPECT_THAT(ControlText(232), HasSubstr(L"!<Текущий файл чертежа>!"));
    Run(L":click 2");
}

}  // namespace
}  // namespace tabulon
