#include <functional>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/WindowScript.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/TakeOffFile.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"
#include "Tests/Support/StoredSettings.h"
#include "Tests/Tabulon/TakeOff/TsmBytes.h"

namespace tabulon {
namespace {

constexpr wchar_t kFolder[] = L"C:\\Users\\User\\Documents\\";

struct TakeOffWindow : HostTest {
    TakeOffWindow() : HostTest({kTabulonModule}) {}

    // The take-off of one construction group of two: a row of 100 kg counted 2x3 times, and one of 50 kg counted
    // once whatever the group's count.
    void TypeTwoRows(bool byCommand = false) {
        if (byCommand) {
            Run(L"TSM_QN");
        } else {
            Open();
        }
        Run(LR"(
            :click 392
            :cell 270 0 1 Колонна К1
            :cell 270 0 9 2
            :cell 270 1 7 100
            :cell 270 1 9 2x3
            :click 393
            :cell 270 2 7 50
            :cell 270 2 9 $1
        )");
    }
    // The window of this test's own copy of the module's code, so that the test can look into it.
    void Open() {
        Do([] { tsm_qn(); });
    }
    std::vector<std::wstring> Lines() { return SplitLines(ControlText(270)); }
    // The cells of a shown row, from 0.
    std::vector<std::wstring> Line(int index) { return Split(Lines().at(index), L'\t'); }
    std::wstring Cell(int line, int column) { return Line(line).at(column); }
    CDialogTSM& TakeOff() { return *gTsmDialog; }
    // The number and the assortment of every row but the totals, in table order, collapsed groups too.
    std::vector<std::wstring> Numbered() {
        const TakeOffTable& table = TakeOff().Table();
        std::vector<std::wstring> rows;
        const std::function<void(POSITION)> walk = [&](POSITION parent) {
            for (const POSITION row : table.Children(parent)) {
                if (table.IsTotalsRow(row)) continue;
                rows.push_back(table.Text(row, kNumberColumn) + L" " + table.Text(row, kAssortmentColumn));
                walk(row);
            }
        };
        walk(kRootRow);
        return rows;
    }
};

TEST_F(TakeOffWindow, RowsGroupsAndTheGrandTotalFollowWhatIsTyped) {
    TypeTwoRows(true);
    ASSERT_EQ(Lines().size(), 5u);  // the group, two rows, "Итого:" and "Всего:"
    EXPECT_EQ(Cell(1, 10), L"600.000");
    EXPECT_EQ(Cell(1, 11), L"0.600");
    EXPECT_EQ(Cell(2, 11), L"0.050");
    EXPECT_EQ(Cell(3, 1), L"Итого:");
    EXPECT_EQ(Cell(3, 11), L"0.600");  // one unit of the group, without the row counted once
    EXPECT_EQ(Cell(0, 11), L"1.250");  // 0.6 x 2 + 0.05
    EXPECT_EQ(Cell(4, 0), L"Всего:");
    EXPECT_EQ(Cell(4, 11), L"1.250");

    // Masses of the groups with two decimals, totals with six.
    Run(L":set 223 2.6");
    EXPECT_EQ(Cell(1, 10), L"600.00");
    EXPECT_EQ(Cell(0, 11), L"1.250000");
    // The specifications' rules: by magnitude.
    Run(L":click 253");
    EXPECT_EQ(Cell(1, 10), L"600");
    EXPECT_EQ(Cell(1, 11), L"0.60");
    EXPECT_EQ(Cell(0, 11), L"1.25");
    Run(L":click 254");
    EXPECT_EQ(Cell(0, 11), L"1.250000");
}

// A row added after one numbered with the largest integer takes the next number, not a negative one.
TEST_F(TakeOffWindow, RowNumbersCountOnPastTheLargestInteger) {
    TypeTwoRows(true);
    Run(L":cell 270 1 0 2147483647\n:cell 270 1 1 [.]\n:click 393");
    EXPECT_EQ(Cell(2, 0), L"[ ]2147483648");
    EXPECT_EQ(Cell(3, 0), L"[ ]2");
}

TEST_F(TakeOffWindow, TheWindowStepsAsideWhileTheSheetIsPlaced) {
    // The module's own window, which alone draws sheets.
    const auto isShown = [] {
        return std::ranges::any_of(TopLevelWindows(), [](const CWnd* window) {
            return window->IsWindow() && window->IsWindowVisible() &&
                   window->GetWindowText() == L"Данные для технической спецификации металла";
        });
    };
    TypeTwoRows(true);
    Run(L":click 1\n:answer no");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите точку вставки таблицы"));
    EXPECT_FALSE(isShown());
    Run(L"0,0");
    EXPECT_FALSE(isShown());
    EXPECT_GT(Count(), 0);
}

TEST_F(TakeOffWindow, DeletingRowsOrAGroupBringsTheTotalsUpToDate) {
    TypeTwoRows();
    Run(L":cell 270 1 0 [x]\n:click 400\n:answer yes");
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Cell(0, 11), L"0.050");
    EXPECT_EQ(Cell(3, 11), L"0.050");
    Run(L":cell 270 0 1 [.]\n:click 402\n:answer yes");
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_THAT(Run(L":click 400"), HasSubstr(L"Нет отмеченных строк."));
}

TEST_F(TakeOffWindow, ANewSubGroupBesideASubtotalGoesAboveIt) {
    TypeTwoRows();
    Run(L":cell 270 3 1 [.]\n:click 394");
    // The group, two rows, the new sub-group with its first row, then the group's "Итого:" and "Всего:".
    ASSERT_EQ(Lines().size(), 7u);
    EXPECT_EQ(Cell(5, 1), L"Итого:");
    EXPECT_EQ(Cell(6, 0), L"Всего:");
}

TEST_F(TakeOffWindow, MarkedRowsTravelThroughTheClipboardWhole) {
    TypeTwoRows();
    Do([this] {
        const POSITION second = TakeOff().Table().Children(TakeOff().Table().Children(kRootRow)[0])[1];
        TakeOff().Table().SetText(second, kSteelColumn, L"Сталь С245");  // as the database puts it
        TakeOff().List().SetFItemData(second, kSteelColumn, -1);
    });
    Run(L":cell 270 2 0 [x]\n:click 405");
    const std::wstring copied = os::ReadClipboard().text.value_or(L"");
    EXPECT_TRUE(copied.starts_with(L"\t0\tСталь С245\t4294967295\t")) << copied.substr(0, 40);
    EXPECT_TRUE(copied.ends_with(L"\r\n"));
    EXPECT_EQ(Cell(2, 0), L"[ ]2");  // the copy clears the marks

    Run(L":cell 270 1 1 [.]\n:click 255");
    ASSERT_EQ(Lines().size(), 6u);
    EXPECT_EQ(Cell(2, 2), L"Сталь С245");
    EXPECT_EQ(Cell(2, 11), L"0.050");  // computed at once
    EXPECT_EQ(Cell(0, 11), L"1.300");
    Do([this] {
        const auto rows = TakeOff().Table().Children(TakeOff().Table().Children(kRootRow)[0]);
        EXPECT_EQ(TakeOff().List().GetFItemData(rows[1], kSteelColumn), -1);
    });

    // A cut that could not copy deletes nothing.
    Run(L":click 406");
    EXPECT_EQ(Lines().size(), 6u);
}

TEST_F(TakeOffWindow, ASavedTakeOffOpensAgainAndADamagedFileChangesNothing) {
    TypeTwoRows();
    const std::wstring path = std::wstring(kFolder) + L"колонны.tsm";
    EXPECT_THAT(Run(L":click 318\n:answer " + path), Not(HasSubstr(L"Не удалось")));
    EXPECT_FALSE(TakeOff().IsModified());
    const auto bytes = os::ReadFile(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x04\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(CDrawEntity::ReadDictString(L"File_TSM"), path);
    const std::vector<std::wstring> saved = Lines();
    // Only the first showing of a window offers the file, not one after a pick in the drawing.
    Do([this] {
        TakeOff().ShowWindow(SW_HIDE);
        TakeOff().ShowWindow(SW_SHOW);
    });
    EXPECT_FALSE(GetOpenQuestion());

    // Closing stores the window's settings as a step of its own: undoing it keeps the file of this drawing.
    Run(L":click 2\nU");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"File_TSM"), path);
    // A new window offers the file of this drawing again.
    Open();
    EXPECT_THAT(Run(L":answer " + path), Not(HasSubstr(L"Неизвестная")));
    EXPECT_EQ(Lines(), saved);
    EXPECT_FALSE(TakeOff().IsModified());
    // With Ctrl held the window comes to the corner of the screen.
    Run(L":ctrl 1\n:click 396\n:answer " + path + L"\n:ctrl 0");
    EXPECT_EQ(TakeOff().GetWindowRect().TopLeft(), CPoint(0, 0));
    EXPECT_EQ(Lines(), saved);

    const std::wstring damaged = std::wstring(kFolder) + L"damaged.tsm";
    for (const size_t cut : {size_t{3}, bytes->size() / 2, bytes->size() - 9}) {
        ASSERT_TRUE(os::WriteFile(damaged, bytes->substr(0, cut)));
        EXPECT_THAT(Run(L":click 396\n:answer " + damaged), HasSubstr(L"повреждён"));
        EXPECT_EQ(Lines(), saved);
        EXPECT_EQ(TakeOff().FilePath(), path);
    }
    std::string future = *bytes;
    future[0] = 5;
    ASSERT_TRUE(os::WriteFile(damaged, future));
    EXPECT_THAT(Run(L":click 396\n:answer " + damaged), HasSubstr(L"Неизвестная версия файла tsm."));
    EXPECT_EQ(Lines(), saved);

    // An import of the same file doubles the rows into the same group.
    EXPECT_THAT(Run(L":click 403\n:answer " + path), HasSubstr(L"Добавлено 2 записей."));
    EXPECT_EQ(Cell(0, 11), L"2.500");
    EXPECT_TRUE(TakeOff().IsModified());
}

// What joins the table is numbered where it lands, as a row added there: each construction group of a file of groups,
// which keeps the numbers inside it, and every row of a flat file of the oldest versions. A linked file's group is
// numbered so at every refresh.
TEST_F(TakeOffWindow, RowsThatJoinTheTableAreNumberedWhereTheyLand) {
    TypeTwoRows();
    TsmBytes flat;
    flat.Header(2);
    flat.Int(1).Int(0).Text(L"Колонна К1").Int(0).Cells({{L"4", 0}, {L"Колонна К1", 0}});
    flat.Int(0).Int(0).Cells({{L"5", 0}, {L"ГОСТ 8509", 0}});
    flat.Int(0).Int(0).Cells({{L"9", 0}, {L"ГОСТ 8240", 0}});
    flat.Int(1).Int(0).Text(L"Балка Б1").Int(0).Cells({{L"7", 0}, {L"Балка Б1", 0}});
    flat.Int(0).Int(0).Cells({{L"6", 0}, {L"ГОСТ 8239", 0}});
    flat.Int(-1);
    const std::wstring old = std::wstring(kFolder) + L"старый.tsm";
    ASSERT_TRUE(os::WriteFile(old, flat.data));
    EXPECT_THAT(Run(L":click 403\n:answer " + old), HasSubstr(L"Добавлено 3 записей."));
    EXPECT_THAT(Numbered(), ElementsAre(L"1 Колонна К1", L"1 ", L"2 ", L"3 ГОСТ 8509", L"4 ГОСТ 8240", L"2 Балка Б1",
                                        L"1 ГОСТ 8239"));

    const auto frame = [](std::wstring_view name) {
        TsmBytes tree;
        tree.Header(4);
        tree.Int(1).Int(0).Text(name).Int(0).Cells({{L"5", 0}, {name, 0}});
        tree.Int(1).Int(0).Text(L"Пластины").Int(0).Cells({{L"5.1", 0}, {L"Пластины", 0}});
        tree.Int(0).Int(0).Cells({{L"5.1.4", 0}, {L"ГОСТ 19903", 0}});
        tree.Int(-2);
        tree.Int(0).Int(0).Cells({{L"7", 0}, {L"ГОСТ 8509", 0}});
        tree.Int(-2).Int(-1).Int(0);
        return tree.data;
    };
    const std::wstring imported = std::wstring(kFolder) + L"рама.tsm";
    const std::wstring linked = std::wstring(kFolder) + L"ферма.tsm";
    ASSERT_TRUE(os::WriteFile(imported, frame(L"Рама Р1")));
    ASSERT_TRUE(os::WriteFile(linked, frame(L"Ферма Ф1")));
    EXPECT_THAT(Run(L":click 403\n:answer " + imported), HasSubstr(L"Добавлено 2 записей."));
    Run(L":click 380\n:click 229\n:answer " + linked + L"\n:click 1");
    const auto expected = ElementsAre(L"1 Колонна К1", L"1 ", L"2 ", L"3 ГОСТ 8509", L"4 ГОСТ 8240", L"2 Балка Б1",
                                      L"1 ГОСТ 8239", L"3 Рама Р1", L"5.1 Пластины", L"5.1.4 ГОСТ 19903",
                                      L"7 ГОСТ 8509", L"4 Ферма Ф1", L"5.1 Пластины", L"5.1.4 ГОСТ 19903",
                                      L"7 ГОСТ 8509");
    EXPECT_THAT(Numbered(), expected);
    Run(L":click 380\n:click 1");
    EXPECT_THAT(Numbered(), expected);
}

// A take-off that has no file yet is saved beside the drawing: the dialog starts there, and later at its own file.
TEST_F(TakeOffWindow, SavingUnderANameStartsBesideTheDrawing) {
    ASSERT_TRUE(os::CreateFolder(L"C:\\Проект"));
    SaveAndReopen(L"C:\\Проект\\план.dwg");
    TypeTwoRows();
    Run(L":click 397");
    ASSERT_TRUE(GetOpenQuestion());
    EXPECT_EQ(GetOpenQuestion()->file.path, L"C:\\Проект");
    Run(L":answer C:\\Проект\\колонны.tsm");
    EXPECT_TRUE(os::FileExists(L"C:\\Проект\\колонны.tsm"));
    Run(L":click 397");
    ASSERT_TRUE(GetOpenQuestion());
    EXPECT_EQ(GetOpenQuestion()->file.path, L"C:\\Проект\\колонны.tsm");
    Run(L":answer cancel");
}

TEST_F(TakeOffWindow, NothingIsSavedFromAnEmptyTableAndAFailedWriteKeepsTheChanges) {
    Open();
    EXPECT_THAT(Run(L":click 318\n:answer C:\\Users\\User\\Documents\\пусто.tsm"), HasSubstr(L"Сохранять нечего."));
    EXPECT_FALSE(os::FileExists(L"C:\\Users\\User\\Documents\\пусто.tsm"));
    TypeTwoRows();
    EXPECT_THAT(Run(L":click 318\n:answer C:\\Нет такой папки\\a.tsm"), HasSubstr(L"Не удалось записать файл"));
    EXPECT_TRUE(TakeOff().IsModified());
    EXPECT_EQ(TakeOff().FilePath(), L"");
}

// The take-off closes when a single drawing is left, asking about rows that no file holds. With no drawing left it
// stays with them, and closing the program asks: «Отмена» keeps both open.
TEST_F(TakeOffWindow, TheLastButOneDrawingTakesTheTakeOffAlongAndTheLastLeavesIt) {
    TypeTwoRows(true);
    EXPECT_THAT(Run(L"CLOSE"), Not(HasSubstr(L"Сохранить изменнения в файле?")));
    ASSERT_EQ(gcDocManager().documentCount(), 0);
    ASSERT_EQ(Lines().size(), 5u);
    // There is nowhere to draw the sheet nor anything to take rows from.
    for (const wchar_t* command : {L":click 1", L":click 404"}) {
        const std::wstring output = Run(command);
        EXPECT_THAT(output, HasSubstr(L"Нет открытых документов."));
        EXPECT_THAT(output, Not(HasSubstr(L"Сохранить")));
    }
    EXPECT_EQ(Lines().size(), 5u);
    EXPECT_THAT(Run(L"QUIT\n:answer cancel"), HasSubstr(L"Сохранить изменнения в файле?"));
    EXPECT_EQ(Lines().size(), 5u);

    Run(L"NEW\nNEW");
    const std::wstring path = std::wstring(kFolder) + L"итог.tsm";
    EXPECT_THAT(Run(L"CLOSE\n:answer yes\n:answer " + path), HasSubstr(L"Сохранить изменнения в файле?"));
    EXPECT_TRUE(os::FileExists(path));
    EXPECT_FALSE(std::ranges::any_of(TopLevelWindows(), [](const CWnd* window) {
        return window->IsWindowVisible() && window->GetWindowText() == L"Данные для технической спецификации металла";
    }));
}

TEST_F(TakeOffWindow, ALinkedFileIsCountedOnceAndAMissingOneIsNamed) {
    // A take-off file of one row of 100 kg in the group of the same name.
    TsmDocument linked;
    linked.widths.assign(14, 60);
    TsmRow row{.cells = std::vector<TsmCell>(14)};
    row.cells[7].text = L"100";
    row.cells[10].text = L"100";
    row.cells[11].text = L"0.1";
    row.cells[12].text = L"0";
    linked.konstrs = {
        TsmRow{.isGroup = true, .name = L"Колонна К1", .cells = std::vector<TsmCell>(14), .children = {row}}};
    linked.konstrs[0].cells[1].text = L"Колонна К1";
    linked.konstrs[0].cells[9].text = L"2";  // the group of the same name takes the linked file's count
    linked.files = {L"другой.tsm"};          // links are not followed further
    ASSERT_TRUE(os::WriteFile(std::wstring(kFolder) + L"общий.tsm", SerializeTsm(linked)));
    ASSERT_TRUE(os::WriteFile(std::wstring(kFolder) + L"другой.tsm", SerializeTsm(linked)));

    TypeTwoRows();
    const std::wstring own = std::wstring(kFolder) + L"свой.tsm";
    Run(L":click 318\n:answer " + own);
    const std::wstring output = Do([&] {
        TakeOff().SetLinkedFiles({L".\\общий.tsm", std::wstring(kFolder) + L"ОБЩИЙ.tsm", own, L"нет.tsm"});
        TakeOff().RefreshLinkedFiles(true);
    });
    // Beside the take-off's own file, in the user's documents folder.
    EXPECT_THAT(output, HasSubstr(L"Не загружены связанные файлы:\n" + FromUtf8(Home().NativeFolder()) +
                                  L"/Documents/нет.tsm"));
    ASSERT_EQ(Lines().size(), 6u);
    EXPECT_EQ(Cell(3, 11), L"0.1");
    EXPECT_EQ(Cell(0, 11), L"1.450");  // (0.6 + 0.1) x 2 + 0.05

    // The linked rows are not saved, and come back from their file when it is opened.
    Run(L":click 318");
    Run(L":click 2");
    Open();
    Run(L":answer " + own);
    EXPECT_THAT(TakeOff().LinkedFiles(),
                ElementsAre(L".\\общий.tsm", std::wstring(kFolder) + L"ОБЩИЙ.tsm", own, L"нет.tsm"));
    EXPECT_EQ(Lines().size(), 6u);
    EXPECT_EQ(Cell(0, 11), L"1.450");
}

TEST_F(TakeOffWindow, MassRecordsOfALinkedDrawingBecomeRowsOfTheirItems) {
    ASSERT_NE(CreateKonstrRecord({.name = L"Балка Б1", .quantity = L"3"}), 0);
    AddInsert(L"qnMassT", {0, 0},
              {{L"MASS", L"12"},
               {L"KONSTR", L"Балка Б1"},
               {L"CLASS", L"С245"},
               {L"IDD", L"20"},
               {L"GOST", L"ГОСТ 8240"},
               {L"IZD", L"Швеллер"}});
    // Another case of the name; without IZD this record must not take the item of the one before.
    AddInsert(L"QNMASSx", {0, 10}, {{L"MASS", L"7"}, {L"KONSTR", L"Стойка"}, {L"CLASS", L"С345"}});
    const std::wstring drawing = std::wstring(kFolder) + L"расход.dwg";
    SaveAndReopen(drawing);

    Open();
    Do([&] {
        TakeOff().SetLinkedFiles({drawing});
        TakeOff().RefreshLinkedFiles(true);
    });
    const auto& table = TakeOff().Table();
    const POSITION beam = table.FindChildByName(L"Балка Б1", kRootRow);
    const POSITION channel = table.FindChildByName(L"Швеллер", beam);
    ASSERT_TRUE(channel);
    EXPECT_EQ(table.Text(table.Children(channel)[0], kGostColumn), L"ГОСТ 8240");
    EXPECT_TRUE(table.IsLinkedRow(table.Children(channel)[0]));
    EXPECT_EQ(table.Text(beam, kCountColumn), L"3");
    EXPECT_EQ(table.Text(table.FindChildByName(L"Стойка", kRootRow), kCountColumn), L"1");
    EXPECT_EQ(table.Text(beam, table.TotalColumn()), L"0.036");  // 12 kg x 3
    const POSITION post = table.FindChildByName(L"Стойка", kRootRow);
    EXPECT_EQ(table.Text(table.Children(post)[0], kAssortmentColumn), L"");
}

TEST_F(TakeOffWindow, RecordsFromTheDrawingMergeByMetresAndKeepTheCountTyped) {
    Open();
    Run(L":click 392\n:cell 270 0 9 3");
    Do([this] {
        const std::wstring name = ReadKonstrRecord(0, kKonstrDict, false).name;
        TakeOff().Table().SetText(TakeOff().Table().Children(kRootRow)[0], kAssortmentColumn, name);
        AttRec rod{.Class = L"A-III", .Idd = L"12", .Kol = L"2", .Steel = L"A-III", .Length = L"2500"};
        AttRec same = rod;
        same.Kol = L"$2x3";
        AttRecArray records{rod, same};
        TakeOff().AddRowsFromArray(records, 0, false, false);
    });
    const auto& table = TakeOff().Table();
    const POSITION group = table.Children(kRootRow)[0];
    EXPECT_EQ(table.Text(group, kCountColumn), L"3");
    const auto rows = table.Children(group);
    ASSERT_EQ(rows.size(), 3u);  // the first empty row, the merged one and "Итого:"
    EXPECT_EQ(table.Text(rows[1], kLengthColumn), L"2.5");
    EXPECT_EQ(table.Text(rows[1], kCountColumn), L"8");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST_F(TakeOffWindow, PositionsPickedInTheDrawingArriveThroughTheSpecificationList) {
    WriteKonstrRecord({L"Каркас", 1});
    for (const auto& [pos, kol] : {std::pair{L"1", L"2"}, std::pair{L"2", L"3"}}) {
        const GcDbObjectId id = AddInsert(L"qnBlockPos", {},
                                          {{L"ПОЗИЦИЯ", pos},
                                           {L"КОЛИЧЕСТВО", kol},
                                           {L"FILE", L"Арматура.txt"},
                                           {L"CLASS", L"А400"},
                                           {L"IDD", L"12"},
                                           {L"ДЛИНА", L"1200"}});
        PosXData{.konstrNumber = 1}.Write(id);
    }
    // What the row editor's list remembers of checking is none of the take-off's: its list offers "Вставить" alone.
    CDrawEntity::SetSettingInt(L"Tabulon", L"CheckKolOnly", 1, false);
    Open();
    EXPECT_THAT(Run(L":click 404\n:click 408\n:click 1\nALL\n\n"), HasSubstr(L"Найдено: 2"));
    for (const wchar_t* hidden : {L":click 321", L":check 311 1", L":click 323"})
        EXPECT_THAT(RunToFailure(hidden), HasSubstr(L"недоступен")) << hidden;
    // The rows of hidden options leave no empty band: the list reaches down to the buttons.
    const CWnd& list = *GetScriptWindow();
    EXPECT_LT(list.GetDlgItem(390)->GetRectInParent().top - list.GetDlgItem(270)->GetRectInParent().bottom, 20);
    EXPECT_EQ(FindLayoutFaults(list), L"");
    Run(L":click 390");
    ASSERT_EQ(Lines().size(), 3u);  // no base is at hand, so nothing weighs anything and there is no grand total
    EXPECT_EQ(Cell(0, 1), L"Каркас");
    EXPECT_EQ(Cell(1, 1), L"Арматура.txt");
    EXPECT_EQ(Cell(1, 8), L"1.2");  // metres of the millimetres drawn
    EXPECT_EQ(Cell(1, 9), L"5");

    // The drawing keeps the answers for the next time.
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"TSM", L"TSM_FD_RT"), 1);
    Run(L":click 404");
    EXPECT_EQ(ControlText(408), L"1");
    Run(L":click 2");
}

TEST_F(TakeOffWindow, ASubGroupBecomesAConstructionAndItsLinkedRowsStayLinked) {
    TypeTwoRows();
    // The only construction group has nowhere to go.
    EXPECT_THAT(Run(L":cell 270 0 1 [.]\n:context 270\n:menu Сделать группой/подгруппой"),
                HasSubstr(L"Некуда перемещать."));
    Run(L":cell 270 2 1 [.]\n:click 394\n:cell 270 3 1 Закладная\n:cell 270 4 7 10");
    Do([this] {
        const POSITION sub = TakeOff().Table().FindGroupByName(L"Закладная");
        TakeOff().Table().InsertDataRow(sub, FLIP_LAST, true);
        TakeOff().List().Select(sub, 1);
    });
    Run(L":context 270\n:menu Сделать группой/подгруппой\n:choose 270 <Сделать группой>\n:click 1");
    const TakeOffTable& table = TakeOff().Table();
    const POSITION moved = table.FindChildByName(L"Закладная", kRootRow);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(table.IsConstructionGroup(moved));
    const auto rows = table.Children(moved);
    ASSERT_EQ(rows.size(), 3u);  // the typed row, the linked one and "Итого:"
    EXPECT_EQ(table.Text(rows[0], kPieceMassColumn), L"10");
    EXPECT_FALSE(table.IsLinkedRow(rows[0]));
    EXPECT_TRUE(table.IsLinkedRow(rows[1]));
    EXPECT_FALSE(table.FindGroupByName(L"Закладная") != moved);  // nothing is left behind
    EXPECT_EQ(table.Text(table.FindChildByName(L"Колонна К1", kRootRow), table.TotalColumn()), L"1.250");
}

// A user's file written before opens the window on its kind and precision, and closing writes them back unchanged to
// the file and to the drawing. A file older still, with only "TSM_ZNAK", gives the precision of a kind whose options
// page does not.
TEST_F(TakeOffWindow, AnOlderUserFileComesBackAsItWasStored) {
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    ASSERT_TRUE(os::WriteLines(userIni, {L"[General]", L"TSM_ZNAK2=2", L"TSM_RZNAK=1", L"TSM_TYPE=1002"}));
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Open();
    EXPECT_EQ(ControlText(245), L"Данные для ведомости элементов");
    EXPECT_EQ(ControlText(253) + ControlText(254), L"01");
    EXPECT_EQ(ControlText(223), L"2");
    Run(L":click 2");
    EXPECT_EQ(os::ReadTextFile(userIni), before);
    EXPECT_EQ(StoredInDrawing(L"TSM_ZNAK2"), L"1 2");
    EXPECT_EQ(StoredInDrawing(L"TSM_RZNAK"), L"90 1");
    EXPECT_EQ(StoredInDrawing(L"TSM_TYPE"), L"90 1002");

    ASSERT_TRUE(os::WriteLines(userIni, {L"[General]", L"TSM_ZNAK=4", L"TSM_TYPE=1002"}));
    Run(L"NEW");
    Open();
    EXPECT_EQ(ControlText(223), L"4");
    Run(L":click 2");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(kGeneralSection, L"TSM_ZNAK2"), L"4");
}

TEST_F(TakeOffWindow, TheKindOfSheetNamesTheWindowAndTheTotalColumnAndIsRemembered) {
    TypeTwoRows(true);
    Run(L":choose 245 Данные для ведомости элементов");
    EXPECT_EQ(Cell(0, 11), L"1.250");
    Run(L":choose 245 Ведомость расхода стали");
    EXPECT_EQ(Cell(0, 11), L"1250");  // kilograms, as the sheet has no tonnes
    EXPECT_THAT(Run(L":click 2\n:answer cancel"), HasSubstr(L"Сохранить изменнения в файле?"));
    EXPECT_EQ(Cell(0, 11), L"1250");  // still open
    Run(L":click 2\n:answer no");
    EXPECT_EQ(CDrawEntity::GetSettingInt(kGeneralSection, L"TSM_TYPE", 0), 1001);

    CDrawEntity::SetSettingInt(kGeneralSection, L"Specialization", 2);
    Open();
    EXPECT_EQ(ControlText(245), L"Ведомость потребности в кабелях");
    EXPECT_EQ(TakeOff().GetWindowText(), L"Данные для сводной ведомости кабелей");
    EXPECT_EQ(TakeOff().List().GetFColumnText(11), L"Итог, м.");
    EXPECT_EQ(TakeOff().List().GetFColumnText(10), L"Длина, м.");
}

// The window keeps its kind and precision in the drawing when it closes: a drawing without them takes them in and is
// changed, one that holds them already is changed only by another choice.
TEST_F(TakeOffWindow, ClosingChangesTheDrawingOnlyWhenItsKindOrPrecisionIsNewToIt) {
    const auto closed = [this](const wchar_t* choice) {
        Run(std::wstring(L"TSM_QN\n") + choice + L":click 2");
        return curDoc()->isModified();
    };
    EXPECT_TRUE(closed(L""));
    EXPECT_EQ(StoredInDrawing(L"TSM_TYPE"), L"90 1000");
    SaveAndReopen();
    EXPECT_FALSE(closed(L""));
    EXPECT_FALSE(closed(L":choose 245 Техническая спецификация\n"));
    EXPECT_TRUE(closed(L":choose 245 Ведомость расхода стали\n"));
    EXPECT_EQ(StoredInDrawing(L"TSM_TYPE"), L"90 1001");
}

TEST_F(TakeOffWindow, TheLinkManagerAddsEachFileOnceAndTurnsPathsRelative) {
    TsmDocument linked;
    linked.widths.assign(14, 60);
    ASSERT_TRUE(os::WriteFile(std::wstring(kFolder) + L"общий.tsm", SerializeTsm(linked)));
    TypeTwoRows();
    Run(L":click 318\n:answer " + std::wstring(kFolder) + L"свой.tsm");
    Run(L":click 380\n:click 229\n:answer C:\\Users\\User\\Documents\\общий.tsm");
    EXPECT_THAT(Run(L":click 229\n:answer c:\\users\\user\\documents\\ОБЩИЙ.TSM"),
                HasSubstr(L"уже присутствует в списке"));
    // The list names the file where the user finds it, and keeps it as the product names it.
    const std::wstring common = L"C:\\Users\\User\\Documents\\общий.tsm";
    ASSERT_NE(os::ShownPath(common), common);
    EXPECT_EQ(ControlText(270), os::ShownPath(common));
    Run(L":click 1");
    EXPECT_THAT(TakeOff().LinkedFiles(), ElementsAre(common));
    Run(L":click 380\n:choose 270 " + os::ShownPath(common) +
        L"\n:context 270\n"
        L":menu Преобразовать в относительный/абсолютный путь");
    EXPECT_EQ(ControlText(270), L".\\общий.tsm");
    Run(L":click 1");
    EXPECT_THAT(TakeOff().LinkedFiles(), ElementsAre(L".\\общий.tsm"));
    EXPECT_TRUE(TakeOff().IsModified());

    Run(L":click 380\n:choose 270 .\\общий.tsm\n:click 230\n:answer yes\n:click 1");
    EXPECT_THAT(TakeOff().LinkedFiles(), IsEmpty());
}

TEST_F(TakeOffWindow, AnItemSubGroupIsPastedWithItsRows) {
    TypeTwoRows();
    Run(L":cell 270 2 1 [.]\n:click 394\n:cell 270 3 1 Закладная\n:cell 270 4 7 10\n:cell 270 4 9 2");
    Run(L":cell 270 3 0 [x]\n:cell 270 4 0 [x]\n:click 405");
    EXPECT_EQ(os::ReadClipboard().text.value_or(L"").substr(0, 10), L"Закладная\n");
    Run(L":cell 270 1 1 [.]\n:click 255");
    std::vector<std::wstring> names;
    for (POSITION row : TakeOff().Table().Children(TakeOff().Table().Children(kRootRow)[0])) {
        names.push_back(TakeOff().Table().Text(row, kAssortmentColumn));
    }
    // The pasted sub-group comes after the focused row, and its first row holds what was copied.
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[1], L"Закладная");
    const POSITION pasted = TakeOff().Table().Children(TakeOff().Table().Children(kRootRow)[0])[1];
    ASSERT_EQ(TakeOff().List().GetFChildCount(pasted), 2);  // the row and "Итого:"
    EXPECT_EQ(TakeOff().Table().Text(TakeOff().Table().Children(pasted)[0], kPieceMassColumn), L"10");
    EXPECT_EQ(Cell(0, 11), L"1.330");  // (0.6 + 0.02 + 0.02) x 2 + 0.05
}

TEST_F(TakeOffWindow, CablesAreCountedByLengthOneRecordEach) {
    CDrawEntity::SetSettingInt(kGeneralSection, L"TSM_TYPE", 3);
    CDrawEntity::SetSettingInt(kGeneralSection, L"Specialization", 2);
    Open();
    Do([this] {
        AttRec cable{.Pos = L"1", .Kol = L"12.5", .KonstrName = L"Щит 1"};
        AttRecArray records{cable, cable};
        TakeOff().AddRowsFromArray(records, 2, false, true);
    });
    const TakeOffTable& table = TakeOff().Table();
    const POSITION shield = table.FindChildByName(L"Щит 1", kRootRow);
    ASSERT_EQ(TakeOff().List().GetFChildCount(shield), 3);
    const POSITION first = table.Children(shield)[0];
    EXPECT_EQ(table.Text(first, kCountColumn), L"1");
    EXPECT_EQ(table.Text(first, kLengthColumn), L"12.5");
    EXPECT_EQ(table.Text(first, table.TotalColumn()), L"12.500");  // metres
    EXPECT_EQ(table.Text(shield, table.TotalColumn()), L"25.000");
}

TEST_F(TakeOffWindow, AnElementChosenInTheBaseGivesTheRowItsUnitMass) {
    Open();
    Run(L":click 392\n:cell 270 1 8 2\n:cell 270 1 9 3\n:cell 270 1 1 [...]");
    Run(L":choose 208 Арматура\n:choose 209 A-III\n:choose 210 10\n:click 1");
    EXPECT_EQ(Cell(1, 1), L"Арматура");
    EXPECT_EQ(Cell(1, 5), L"10");
    EXPECT_EQ(Cell(1, 10), L"3.702");  // 3 bars of 2 m at 0.617 kg/m
    EXPECT_EQ(Cell(0, 11), L"0.004");
}

TEST_F(TakeOffWindow, RowsFromTheDrawingLookUpOnlyThemselvesAndKeepTheirMassWhenNotFound) {
    TypeTwoRows();
    Run(L":cell 270 1 0 [x]");  // a marked row must not take the element of a record
    Do([this] {
        AttRec bar{.Class = L"A-III", .Idd = L"10", .Kol = L"2", .Length = L"3000", .KonstrName = L"Колонна К1"};
        bar.DbFile = L"Арматура";
        AttRec item{.Idd = L"МН-1", .Kol = L"3", .Mass = L"12", .KonstrName = L"Колонна К1"};
        item.ItemFile = L"нет.qor";
        AttRecArray records{bar, item};
        TakeOff().AddRowsFromArray(records, 0, false, false);
    });
    const TakeOffTable& table = TakeOff().Table();
    const auto rows = table.Children(table.FindChildByName(L"Колонна К1", kRootRow));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(table.Text(rows[0], kAssortmentColumn), L"");
    EXPECT_EQ(table.Text(rows[0], kMassColumn), L"600.000");
    EXPECT_EQ(table.Text(rows[2], kMassColumn), L"3.702");  // 2 bars of 3 m at 0.617 kg/m
    EXPECT_EQ(table.Text(rows[3], kPieceMassColumn), L"12");
    EXPECT_EQ(table.Text(rows[3], kMassColumn), L"36.000");
    EXPECT_EQ(TakeOff().List().GetColor(FLCL_BACKGROUND, rows[3], 1), kNotFoundColor);
}

TEST_F(TakeOffWindow, TheShippedMassRecordCarriesTheSixTags) {
    const std::unique_ptr<GcDbDatabase> blocks = SystemUtil::OpenSideDatabase(L"C:\\Quorin\\App\\Blocks\\qnMassT.dwg");
    ASSERT_TRUE(blocks);
    std::vector<std::wstring> tags;
    for (const GcDbObjectId id : blocks->blockTable().ids()) {
        const auto* block = Peek<GcDbBlockTableRecord>(id);
        if (!block || block->name() != L"qnMassT") continue;
        for (const GcDbObjectId entity : block->entityIds()) {
            if (const auto* definition = Peek<GcDbAttributeDefinition>(entity)) tags.push_back(definition->tag());
        }
    }
    EXPECT_THAT(tags, ElementsAre(L"MASS", L"KONSTR", L"CLASS", L"IDD", L"GOST", L"IZD"));
}

}  // namespace
}  // namespace tabulon
