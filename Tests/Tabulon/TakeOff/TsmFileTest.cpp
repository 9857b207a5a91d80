/*
 * Checks the tsm format in both directions and the loading of a parsed document into a table.
 * Writing goes from the table through MakeTsmDocument and SerializeTsm, and is compared with bytes
 * laid out by TsmBytes. Reading goes from such bytes through ParseTsm to a TsmDocument, which
 * LoadTsmDocument then puts into the table. The fixture gives each test a new list and table of
 * one column group, and the tests look at both, because the table keeps its rows in the list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Shared/Foundation/MassPrecision.h"
#include "Tabulon/TakeOff/TakeOffFile.h"
#include "Tests/Tabulon/TakeOff/TsmBytes.h"

namespace tabulon {
namespace {

using testing::ElementsAre;

struct TsmFile : testing::Test {
    TsmFile() {
        // The precision is a global shared by all tests, so it is put back to its default before a
        // table is set up.
        gMassPrecision = {};
        table.SetupColumns(1);
    }

    // A refusal is reported as a failure with the parser's message, but the test goes on with an
    // empty document. Callers that index into the result therefore have to check its size first.
    TsmDocument Parse(const std::string& bytes) {
        TsmReadResult result = ParseTsm(bytes);
        EXPECT_TRUE(result.document) << std::string(result.error.begin(), result.error.end());
        return result.document.value_or(TsmDocument{});
    }
    // Lists the assortment texts from top to bottom, parents before their children. The children
    // of row i are inserted right behind it: with A and B pending, and a1 under A, the list
    // becomes A, a1, B. The loop counts by index because the insertion invalidates iterators. The
    // result is flat, so it shows order but not depth.
    std::vector<std::wstring> Column1() const {
        std::vector<std::wstring> texts;
        std::vector<POSITION> pending = table.Children(kRootRow);
        for (size_t i = 0; i < pending.size(); ++i) {
            texts.push_back(table.Text(pending[i], kAssortmentColumn));
            const auto children = table.Children(pending[i]);
            pending.insert(pending.begin() + i + 1, children.begin(), children.end());
        }
        return texts;
    }

    // Must stay declared before the table, which is constructed on it; members are initialised in
    // the order of declaration and destroyed in reverse.
    CFListCtrl list;
    TakeOffTable table{list};
};

TEST_F(TsmFile, StringsAreWrittenInTheirSixteenBitForm) {
    TsmDocument document;
    document.columns = 14;
    document.widths.assign(14, 0);
    // Six characters, none and 300 cover the one-byte length, the zero length and the long form.
    for (const std::wstring& name : {std::wstring(L"Ригель"), std::wstring(), std::wstring(300, L'a')}) {
        document.konstrs = {TsmRow{.isGroup = true, .name = name}};
        const std::string bytes = SerializeTsm(document);
        TsmBytes expected;
        expected.Text(name);
        EXPECT_NE(bytes.find(expected.data), std::string::npos) << name.size();
    }
    // Literal bytes check the helper itself, or an error shared by it and the serializer would go
    // unnoticed. 300 is 0x012C, hence 2C 01.
    EXPECT_EQ(TsmBytes().Text(L"Ригель").data.substr(0, 4), "\xFF\xFE\xFF\x06");
    EXPECT_EQ(TsmBytes().Text(std::wstring(300, L'a')).data.substr(0, 6), "\xFF\xFE\xFF\xFF\x2C\x01");
}

TEST_F(TsmFile, ATakeOffIsWrittenByteForByte) {
    const POSITION group = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
    table.SetText(group, kAssortmentColumn, L"Колонна К1");
    const POSITION row = table.InsertDataRow(group, FLIP_LAST);
    // This text does not reach the file: the path given to MakeTsmDocument is expected in its
    // place.
    table.SetText(row, kAssortmentColumn, L".qor");
    table.SetText(row, kPieceMassColumn, L"5");
    table.SetText(row, kCountColumn, L"2");
    list.SetFItemData(row, kSteelColumn, 58);
    // The last argument marks the row as linked from another file, and no bytes are expected for
    // it below.
    const POSITION linked = table.InsertDataRow(group, FLIP_LAST, true);
    table.SetText(linked, kAssortmentColumn, L"из другого файла");
    table.RecalculateEverything();  // adds "Итого:" and "Всего:", neither of which is saved

    TsmDocument document = MakeTsmDocument(table, L".\\plan.dwg");
    for (int column = 0; column < 14; ++column)
        document.widths[column] = 50 + column;  // a list without a window has none
    document.window = {10, 20, 810, 620};
    document.files = {L"..\\Общие\\лестницы.tsm"};
    TsmBytes expected;
    expected.Int(4).Int(0).Int(10).Int(20).Int(810).Int(620).Int(14).Int(1).Int(-1);
    for (int column = 0; column < 14; ++column) expected.Int(50 + column);
    expected.Int(2);  // the group and "Всего:"
    // A group row carries its name twice, once ahead of the cells and once in the assortment cell.
    expected.Int(1).Int(0).Text(L"Колонна К1").Int(1);
    expected.Cells({{L"", 0},
                    {L"Колонна К1", 0},
                    {L"", 0},
                    {L"", 0},
                    {L"", 0},
                    {L"", 0},
                    {L"", 0},
                    {L"", 0},
                    {L"", 0},
                    {L"", 0},
                    {L"", 0},
                    {L"0.010", 0},
                    {L"0.000", 0},
                    {L"", 0}});
    // Here 58 is the item data of the steel cell, stored beside an empty text. The total is 5 * 2
    // = 10.000, and the next column has it divided by 1000, 0.010, which is also the sum in the
    // group's row.
    expected.Int(0).Int(0).Cells({{L"", 0},
                                  {L".\\plan.dwg", 0},
                                  {L"", 58},
                                  {L"", 0},
                                  {L"", 0},
                                  {L"", 0},
                                  {L"", 0},
                                  {L"5", 0},
                                  {L"", 0},
                                  {L"2", 0},
                                  {L"10.000", 0},
                                  {L"0.010", 0},
                                  {L"0.000", 0},
                                  {L"", 0}});
    // -2 closes the group and -1 ends the rows; after them come the number of linked files and
    // their names.
    expected.Int(-2).Int(-1).Int(1).Text(L"..\\Общие\\лестницы.tsm");
    EXPECT_EQ(SerializeTsm(document), expected.data);
}

// One group holds just a linked row, the other just an empty group, so neither has anything of its
// own to save, at any depth.
TEST_F(TsmFile, GroupsWithoutOwnRowsAreLeftOut) {
    const POSITION group = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
    table.InsertDataRow(group, FLIP_LAST, true);
    const POSITION empty = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
    table.InsertGroupRow(FLIP_LAST, false, empty);
    EXPECT_TRUE(MakeTsmDocument(table, L"").konstrs.empty());
}

TEST_F(TsmFile, EveryVersionIsRead) {
    TsmBytes v1, v2, v3, v4;
    v1.Header(1);
    v2.Header(2);
    // Versions 1 and 2 have no closing marks for groups: a data row belongs to the last group row
    // before it, and -1 ends the list.
    for (TsmBytes* flat : {&v1, &v2}) {
        flat->Int(0).Int(0).Cells({{L"", 0}, {L"потерянная", 0}});  // before any group: dropped
        // The name is in the 8-bit form while the cells of the same row are in UTF-16, so the
        // reader has to tell the two apart string by string.
        flat->Int(1).Int(0).Ansi("\xD0\xE8\xE3\xE5\xEB\xE8").Int(0).Cells({{L"1", 0}, {L"Ригели", 0}});
        flat->Int(0).Int(1).Cells({{L"1", 0}, {L"ГОСТ 8509", 7}, {L"С245", 58}});
        flat->Int(1).Int(0).Text(L"Балки").Int(1).Cells({{L"2", 0}, {L"Балки", 0}});
        flat->Int(0).Int(0).Cells({{L"1", 0}, {L"ГОСТ 8240", 0}});
        flat->Int(-1);
    }
    for (TsmBytes* tree : {&v3, &v4}) {
        tree->Header(tree == &v3 ? 3 : 4);
        tree->Int(1).Int(0).Text(L"Ригели").Int(0).Cells({{L"1", 0}, {L"Ригели", 0}});
        tree->Int(0).Int(1).Cells({{L"1", 0}, {L"ГОСТ 8509", 7}, {L"С245", 58}});
        tree->Int(-2);
        tree->Int(1).Int(1).Text(L"Балки").Int(1).Cells({{L"2", 0}, {L"Балки", 0}});
        // This group is opened before the previous one is closed, so it lies inside it; the two -2
        // below close both, the inner first.
        tree->Int(1).Int(0).Text(L"Закладные").Int(0).Cells({{L"", 0}, {L"Закладные", 0}});
        tree->Int(0).Int(0).Cells({{L"1", 0}, {L"ГОСТ 8240", 0}});
        tree->Int(-2).Int(-2).Int(-1);
    }
    // Only version 4 gets a list of files after the final -1; version 3 stops there and must give
    // an empty list.
    v4.Int(2).Text(L"a.tsm").Text(L"C:\\b.dwg");

    for (const TsmBytes* file : {&v1, &v2, &v3, &v4}) {
        const TsmDocument document = Parse(file->data);
        EXPECT_EQ(document.window, (CRect{10, 20, 810, 620}));
        // Header writes widths of 60 + i, so the last of the 14 columns has 73.
        EXPECT_EQ(document.widths[13], 73);
        ASSERT_EQ(document.konstrs.size(), 2u);
        EXPECT_EQ(document.konstrs[0].name, L"Ригели");
        EXPECT_EQ(document.konstrs[0].children[0].cells[2].data, 58);
        // The row dropped for want of a group is still counted, which makes three in the flat
        // versions against two in the trees.
        EXPECT_EQ(document.dataRows, document.version <= 2 ? 3 : 2);
        // The same table is used for all four files, so kOpen has to replace the earlier rows;
        // leftovers would show up in Column1.
        LoadTsmDocument(table, document, TsmLoad::kOpen);
        if (document.version <= 2) {
            EXPECT_THAT(Column1(), ElementsAre(L"Ригели", L"ГОСТ 8509", L"Балки", L"ГОСТ 8240"));
        } else {
            EXPECT_THAT(Column1(), ElementsAre(L"Ригели", L"ГОСТ 8509", L"Балки", L"Закладные", L"ГОСТ 8240"));
        }
        // The second group has 1 after its name where the first has 0, and must come up collapsed.
        EXPECT_TRUE(list.IsCollapsed(table.Children(kRootRow)[1]));
    }
    EXPECT_THAT(Parse(v4.data).files, ElementsAre(L"a.tsm", L"C:\\b.dwg"));
    EXPECT_TRUE(Parse(v3.data).files.empty());
}

TEST_F(TsmFile, ADamagedFileIsRefusedWholeAndACutListOfLinksIsNot) {
    TsmBytes file;
    file.Header(4);
    file.Int(1).Int(0).Text(L"Ригели").Int(0).Cells({{L"1", 0}, {L"Ригели", 0}});
    file.Int(0).Int(0).Cells({{L"1", 0}, {L"ГОСТ 8509", 7}});
    file.Int(-2).Int(-1);
    const size_t body = file.data.size();
    file.Int(2).Text(L"a.tsm").Text(L"b.tsm");

    // Every shorter prefix must be refused, from no bytes at all to a final -1 that lacks its last
    // byte.
    for (size_t length = 0; length < body; ++length) {
        EXPECT_FALSE(ParseTsm(file.data.substr(0, length)).document) << length;
    }
    // Three bytes less cut into the last two characters of "b.tsm". The count still says two, but
    // only the name that is complete is kept.
    const TsmReadResult cut = ParseTsm(file.data.substr(0, file.data.size() - 3));
    ASSERT_TRUE(cut.document);
    EXPECT_THAT(cut.document->files, ElementsAre(L"a.tsm"));

    // Any byte changed gives a refusal or a sound document; nothing is trusted.
    for (size_t at = 0; at < body; ++at) {
        // Copied anew for each position, so that no more than one byte differs from the good file.
        std::string changed = file.data;
        for (uint8_t value : {0x00, 0x7F, 0xFF}) {
            changed[at] = static_cast<char>(value);
            if (const TsmReadResult result = ParseTsm(changed); result.document) {
                EXPECT_EQ(result.document->columns, 5 * result.document->groups + 9);
            }
        }
    }
    struct Case {
        std::string bytes;
        const wchar_t* error;
    };
    // Versions 5 and 0 lie just outside the known 1 to 4. The third case has 15 columns for one
    // group, where 5 * 1 + 9 gives 14.
    const Case refused[] = {
        {TsmBytes().Header(5).Int(-1).data, L"Неизвестная версия файла tsm."},
        {TsmBytes().Int(0).data, L"Неизвестная версия файла tsm."},
        {TsmBytes().Int(4).Int(0).Int(0).Int(0).Int(0).Int(0).Int(15).Int(1).data, L"Файл tsm повреждён"},
    };
    for (const Case& c : refused) EXPECT_THAT(ParseTsm(c.bytes).error, testing::HasSubstr(c.error));

    TsmBytes deep;
    deep.Header(4).Int(1).Int(0);
    // Each step finishes one group row and starts another inside it, with no -2 anywhere, so the
    // nesting only grows.
    for (int level = 0; level < 100; ++level) deep.Text(L"g").Int(0).Cells({}).Int(1).Int(0);
    EXPECT_FALSE(ParseTsm(deep.data).document);
}

TEST_F(TsmFile, AnImportFindsItsGroupsUnderTheirRealParentsAndMapsColumnsByRole) {
    const POSITION konstr = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
    table.SetText(konstr, kAssortmentColumn, L"Колонна К1");
    const POSITION item = table.InsertGroupRow(FLIP_LAST, false, konstr);
    table.SetText(item, kAssortmentColumn, L"Изделие");
    const POSITION nested = table.InsertGroupRow(FLIP_LAST, false, item);
    table.SetText(nested, kAssortmentColumn, L"Пластина");
    table.InsertDataRow(nested, FLIP_LAST);

    TsmDocument document;
    // Two groups make 5 * 2 + 9 = 19 columns, while the table still has one group and 14; the
    // merge has to widen it.
    document.groups = 2;
    document.columns = 19;
    TsmRow row{.cells = std::vector<TsmCell>(19)};
    row.cells[7] = {L"5", 0};     // "кг." of the first group
    row.cells[12] = {L"3", 0};    // "кг." of the second
    row.cells[16] = {L"0.1", 0};  // the total
    row.cells[18] = {L"примечание", 0};
    TsmRow plate{.isGroup = true, .name = L"Пластина", .cells = std::vector<TsmCell>(19), .children = {row}};
    TsmRow itemGroup{.isGroup = true, .name = L"Изделие", .cells = std::vector<TsmCell>(19), .children = {plate}};
    document.konstrs = {
        TsmRow{.isGroup = true, .name = L"Колонна К1", .cells = std::vector<TsmCell>(19), .children = {itemGroup}}};

    // The result counts the data rows added. The three groups exist already, so the row must land
    // in the innermost one and no second branch may appear.
    EXPECT_EQ(LoadTsmDocument(table, document, TsmLoad::kMerge), 1);
    EXPECT_EQ(table.Groups(), 2);
    EXPECT_EQ(list.GetFColumnCount(), 19);
    ASSERT_EQ(list.GetFChildCount(nested), 2);
    const POSITION added = table.Children(nested)[1];
    EXPECT_EQ(table.Text(added, 7), L"5");
    EXPECT_EQ(table.Text(added, 12), L"3");
    EXPECT_EQ(table.Text(added, table.TotalColumn()), L"0.1");
    EXPECT_EQ(table.Text(added, table.NoteColumn()), L"примечание");
    EXPECT_EQ(list.GetFChildCount(kRootRow), 1);

    // A data row whose assortment reads like a sub-group of the file is no group to merge into: it keeps its cells,
    // and the sub-group is made beside it.
    const POSITION angle = table.InsertDataRow(konstr, FLIP_FIRST);
    table.SetText(angle, kAssortmentColumn, L"Уголки");
    table.SetText(angle, 7, L"100");
    TsmRow angles{.isGroup = true, .name = L"Уголки", .cells = std::vector<TsmCell>(19), .children = {row}};
    document.konstrs = {
        TsmRow{.isGroup = true, .name = L"Колонна К1", .cells = std::vector<TsmCell>(19), .children = {angles}}};
    // Still 1, although a sub-group is created as well: groups are not counted.
    EXPECT_EQ(LoadTsmDocument(table, document, TsmLoad::kLinked), 1);
    EXPECT_EQ(table.Text(angle, 7), L"100");
    EXPECT_EQ(list.GetFChildCount(angle), 0);
    const std::vector<POSITION> under = table.Children(konstr);
    // The data row was inserted first and the older sub-group follows it, so the new group is
    // expected last, at index 2.
    ASSERT_EQ(under.size(), 3u);
    EXPECT_TRUE(table.IsGroupRow(under[2]));
    EXPECT_EQ(table.Text(under[2], kAssortmentColumn), L"Уголки");
    EXPECT_EQ(list.GetFChildCount(under[2]), 1);

    // Back into a table of one group: the second group's columns have no place.
    EXPECT_EQ(MapTsmColumn(12, 2, 1), -1);
    // The arguments are the column, the groups in the file and the groups in the table. Columns
    // after the groups shift by five for each group of difference: 16 - 5 = 11, and 11 + 2 * 5 =
    // 21.
    EXPECT_EQ(MapTsmColumn(16, 2, 1), 11);
    EXPECT_EQ(MapTsmColumn(11, 1, 3), 21);
}

}  // namespace
}  // namespace tabulon
