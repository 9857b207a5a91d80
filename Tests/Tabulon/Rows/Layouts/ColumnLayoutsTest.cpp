/*
 * Checks how column layouts are read from text lines, printed back, turned into widths for the
 * editor and changed through a dialog. The first two tests call ColumnLayouts and the width
 * functions on data in memory. The LayoutDialog tests drive the dialog by script, where one Run
 * leaves it open and the next carries on in it. What the dialog saved is then judged by loading
 * the file into a new ColumnLayouts, so the values come from disk and not from the dialog's
 * memory.
 */
#include <sys/stat.h>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/TextFile.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"
#include "Tabulon/Rows/Layouts/DialogColumns.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using ColumnLayoutsText = testing::Test;

TEST_F(ColumnLayoutsText, BuiltInLayoutsTakeOnlyLocalNamesFromTheFile) {
    ColumnLayouts layouts;
    // A line starting with $ opens a layout and the bracketed lines after it belong to that
    // layout, so the first [ЗОНА]=5 belongs to none. The second $Моя, with blanks before it,
    // continues the layout already begun instead of making another.
    layouts.LoadText({L"[ЗОНА]=5", L"$Спецификация изделия", L"[ПОЗИЦИЯ]=40$Поз.", L"$Моя", L"[СТОЛБЕЦ1]=5",
                      L"[столбец2]=7", L"[СТОЛБЕЦ3]=12.5$", L"[НАИМЕНОВАНИЕ]=a1", L"мусор", L"[НЕТ]=3", L"[СТОЛБЕЦ9]=4",
                      L"  $Моя", L"[СТОЛБЕЦ5]=70$Имя"});
    const ColumnLayoutRecord item = layouts.Find(L"Спецификация изделия").value();
    // The file asks for 40, but a built-in layout keeps its own width of 10 and takes only the
    // text after the $.
    EXPECT_EQ(item.Width(kPosSlot), 10);
    EXPECT_EQ(item.localNames[kPosSlot], L"Поз.");
    EXPECT_TRUE(item.namedTokens);

    const ColumnLayoutRecord mine = layouts.Find(L"Моя").value();
    // Tokens match in any case, 12.5 is cut to 12, and slots without a usable line stay 0. The 70
    // in the fifth slot comes from the second $Моя block, which shows that the blocks are merged.
    EXPECT_EQ(mine.widths, (std::array<int, kSlotCount>{5, 7, 12, 0, 70, 0, 0, 0, 4}));
    EXPECT_EQ(mine.localNames[kNameSlot], L"Имя");
    EXPECT_FALSE(mine.namedTokens);
    EXPECT_THAT(layouts.FileNames(), ElementsAre(L"Моя"));
    // A layout from the file is printed with numbered tokens, zero widths included. The $ and
    // local name follow a width only where there is a name, so the lines can be read in again.
    EXPECT_THAT(ColumnLayouts::FormatLayout(L"Моя", mine),
                ElementsAre(L"$Моя", L"[СТОЛБЕЦ1]=5", L"[СТОЛБЕЦ2]=7", L"[СТОЛБЕЦ3]=12", L"[СТОЛБЕЦ4]=0",
                            L"[СТОЛБЕЦ5]=70$Имя", L"[СТОЛБЕЦ6]=0", L"[СТОЛБЕЦ7]=0", L"[СТОЛБЕЦ8]=0", L"[СТОЛБЕЦ9]=4"));

    // This layout is found although the loaded lines never mention it. It is printed with named
    // tokens, unlike the numbered ones above.
    ColumnLayoutRecord general = layouts.Find(kBuiltInLayoutNames[0]).value();
    general.localNames[kPosSlot] = L"Поз.";
    EXPECT_THAT(ColumnLayouts::FormatLayout(kBuiltInLayoutNames[0], general),
                ElementsAre(L"$Спецификация общестроительная", L"[ЗОНА]=0", L"[ФОРМАТ]=0", L"[ПОЗИЦИЯ]=15$Поз.",
                            L"[ОБОЗНАЧЕНИЕ]=60", L"[НАИМЕНОВАНИЕ]=65", L"[КОЛИЧЕСТВО]=10", L"[МАССА]=15",
                            L"[ПРИМЕЧАНИЕ]=20", L"[ВСЕГО]=0"));
}

TEST_F(ColumnLayoutsText, AFormGivesTheEditorItsWidths) {
    ColumnLayouts layouts;
    layouts.AddBuiltInLayouts();
    // The second argument supplies what a layout does not hold: Wx stays 5 while the other widths
    // come from the layout.
    const ColumnWidths item = WidthsOfLayout(layouts.Find(L"Спецификация изделия").value(), {.Wx = 5});
    EXPECT_EQ(std::tuple(item.Wp, item.Wo, item.Wn, item.Wk, item.Wm, item.Wr, item.Wz, item.Wf, item.Wx),
              std::tuple(10, 0, 60, 10, 15, 0, 0, 0, 5));
    const ColumnWidths kmd = WidthsOfForm(kKmdForm, {});
    EXPECT_EQ(std::tuple(kmd.Wp, kmd.Wo, kmd.Wn, kmd.Wk, kmd.Wm, kmd.Wr, kmd.Wx),
              std::tuple(10, 18, 35, 7.5, 15, 30, 20));
    // This form sets Wx itself, while form 4 below keeps the 7 it was given.
    EXPECT_EQ(WidthsOfForm(kCableLogForm, {}).Wx, 85);
    EXPECT_EQ(WidthsOfForm(4, {.Wx = 7}).Wx, 7);
    EXPECT_TRUE(ColumnLayouts::IsBuiltInName(L"спецификация металла"));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// The command copies the outcome into the fixture because the dialog object ends with the lambda.
// A test must set mode before it runs COLUMNS, and can read result and chosen only once the dialog
// has closed.
struct LayoutDialog : HostTest {
    LayoutDialog() {
        DefineCommand(L"COLUMNS", [this] {
            CDialogColumns dialog;
            dialog.mode = mode;
            result = dialog.DoModal();
            chosen = {dialog.chosenName, dialog.chosenBlank};
        });
    }
    int mode = CDialogColumns::kEditMode;
    int result = 0;
    std::pair<std::wstring, int> chosen;
};

TEST_F(LayoutDialog, ALayoutIsAddedEditedAndSaved) {
    ASSERT_TRUE(os::WriteLines(ColumnLayouts::DefaultFilePath(), {}));  // in place of the shipped layouts
    Run(L"COLUMNS\n:choose 319 Спецификация изделия");
    EXPECT_EQ(ControlText(270),
              L"[ВСЕГО]\t0\t\n[ПРИМЕЧАНИЕ]\t0\t\n[МАССА]\t15\t\n[КОЛИЧЕСТВО]\t10\t\n[НАИМЕНОВАНИЕ]\t60\t\n"
              L"[ОБОЗНАЧЕНИЕ]\t0\t\n[ПОЗИЦИЯ]\t10\t\n[ЗОНА]\t0\t\n[ФОРМАТ]\t0\t");  // the last column first
    // A built-in layout cannot be deleted, and no layout can be added twice.
    EXPECT_THAT(Run(L":click 230\n:answer yes"),
                HasSubstr(L"Cпецификацию \"Спецификация изделия\" удалить невозможно."));
    Run(L":click 262\n:set 317 Моя\n:click 1");
    // The name is tried in another case first, since names that differ only in case count as the
    // same layout.
    EXPECT_THAT(Run(L":click 262\n:set 317 моя\n:click 1\n:set 317 Моя\n:click 1\n:click 2"),
                HasSubstr(L"Недопустимый ввод."));
    // The list runs from the last slot to the first, so row 6 is the position (slot 2) and row 4
    // the name (slot 4). Column 1 holds the width and column 2 the local name.
    Run(L":choose 319 Моя\n:cell 270 6 1 12\n:cell 270 6 2 Поз.\n:cell 270 4 1 70\n:click 318");
    EXPECT_THAT(Run(L":key Esc"), HasSubstr(L"Перегрузите программу, чтобы изменения вступили в силу."));

    ColumnLayouts layouts;
    layouts.Load(ColumnLayouts::DefaultFilePath());
    EXPECT_THAT(layouts.FileNames(), ElementsAre(L"Моя"));
    const ColumnLayoutRecord mine = layouts.Find(L"Моя").value();
    EXPECT_EQ(mine.Width(kPosSlot), 12);
    EXPECT_EQ(mine.Width(kNameSlot), 70);
    EXPECT_EQ(mine.localNames[kPosSlot], L"Поз.");
    EXPECT_EQ(os::ReadFile(ColumnLayouts::DefaultFilePath() + L".bak"), "");  // what the save replaced

    // A file that cannot be written stays as it was, and the user hears of it.
    const auto before = os::ReadFile(ColumnLayouts::DefaultFilePath());
    // The mode is changed through the host path of the emulated C drive, as chmod knows nothing of
    // drive letters. The assertion stops the test if the file would still be writable.
    ASSERT_EQ(chmod((Home().NativeFolder() + "/C/Quorin/App/Columns.ini").c_str(), 0444), 0);
    Run(L"COLUMNS\n:choose 319 Моя\n:cell 270 2 1 14");
    EXPECT_THAT(Run(L":click 318"), HasSubstr(L"Не удалось записать файл " + FromUtf8(Home().NativeFolder()) +
                                              L"/C/Quorin/App/Columns.ini. Файл только для чтения."));
    EXPECT_EQ(os::ReadFile(ColumnLayouts::DefaultFilePath()), before);
}

TEST_F(LayoutDialog, DrawModeChoosesALayout) {
    mode = CDialogColumns::kDrawMode;
    // Without a layout the button only gives the message and the dialog stays open, so the next
    // script can choose one and press it again.
    EXPECT_THAT(Run(L"COLUMNS\n:click 424"), HasSubstr(L"Не указана спецификация."));
    Run(L":choose 319 Спецификация металла\n:click 424");
    EXPECT_EQ(result, CDialogColumns::kDrawResult);
    EXPECT_EQ(chosen, (std::pair<std::wstring, int>{L"Спецификация металла", -1}));
}

}  // namespace
}  // namespace tabulon
