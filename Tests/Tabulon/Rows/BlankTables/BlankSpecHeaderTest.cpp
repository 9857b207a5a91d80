// The headers of blank specification tables, form by form, and the reset of a quantity column of a drawn row.
#include "Platform/Database/Entities/BlockReference.h"
#include "Shared/Jigs/EntTable.h"
#include "Tabulon/Rows/BlankTables/BlankSpecHeader.h"
#include "Tabulon/Rows/FromPositions/QuantityTexts.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

struct BlankSpecHeader : HostTest {
    struct Header {
        std::vector<std::pair<std::wstring, double>> columns;
        SpecTableGeometry geometry;
        qnEntTable::TextMap ends;
        qnEntTable::TextMap captions;
        double headerHeight = 0;
        double groupHeight = 0;
    };
    // The table ends with this call, so what the tests compare is copied out of it. The geometry
    // is the builder's return value; the rest is read from the table.
    static Header Build(BlankHeaderInputs inputs) {
        qnEntTable table;
        Header header;
        header.geometry = AppendBlankSpecHeader(table, inputs);
        for (const TableColumn& column : table.columns) header.columns.emplace_back(column.caption, column.width);
        header.ends = table.groupEnds;
        header.captions = table.groupCaptions;
        header.headerHeight = table.headerHeight;
        header.groupHeight = table.groupHeight;
        return header;
    }
    using Columns = std::vector<std::pair<std::wstring, double>>;
};

// Expands to three statements, so it does not fit as the body of an unbraced if, and g is
// evaluated three times.
#define EXPECT_GEOMETRY(g, gx, gy, gz) \
    EXPECT_DOUBLE_EQ((g).x, gx);       \
    EXPECT_DOUBLE_EQ((g).y, gy);       \
    EXPECT_DOUBLE_EQ((g).z, gz)

TEST_F(BlankSpecHeader, TheGeneralFormAndItsQuantityColumns) {
    const Header plain = Build({.form = 0});
    EXPECT_EQ(plain.columns, (Columns{{L"Поз.", 15},
                                      {L"Обозначение", 60},
                                      {L"Наименование", 65},
                                      {L"Кол.", 10},
                                      {L"Macca|ед.,кг.", 15},
                                      {L"Примечание", 20}}));
    // Here x is where the name column begins, 15 + 60 = 75, and z is that column's width.
    EXPECT_GEOMETRY(plain.geometry, 75, 0, 65);
    // A single quantity column needs no caption over a span, so no group is recorded.
    EXPECT_TRUE(plain.ends.empty());

    // Two extra columns and the total: three numbered quantity columns and "Всего" under the caption "Кол.".
    const Header extra = Build({.form = 0, .extraKolCount = 2, .totalColumn = true});
    // Index 3 is the first column after position, designation and name.
    EXPECT_EQ(Columns(extra.columns.begin() + 3, extra.columns.begin() + 7),
              (Columns{{L"Кол1", 10}, {L"Кол2", 10}, {L"Кол3", 10}, {L"Всего", 10}}));
    // A group is keyed by the caption of its first column: one map gives the caption of its last
    // column, the other the text above the span.
    EXPECT_EQ(extra.ends.at(L"Кол1"), L"Всего");
    EXPECT_EQ(extra.captions.at(L"Кол1"), L"Кол.");
}

TEST_F(BlankSpecHeader, FixedFormsHaveTheirOwnHeadersAndGeometry) {
    const Header kmd = Build({.form = 20, .extraKolCount = 3});
    ASSERT_EQ(kmd.columns.size(), 11u);  // whatever the extra columns: "т" and "н" under "Кол-во,|шт."
    EXPECT_EQ(kmd.columns[4], (std::pair<std::wstring, double>{L"т", 7.5}));
    EXPECT_EQ(kmd.columns[5], (std::pair<std::wstring, double>{L"н", 7.5}));
    EXPECT_EQ(kmd.ends.at(L"т"), L"н");
    EXPECT_EQ(kmd.captions.at(L"т"), L"Кол-во,|шт.");
    // The key repeats the column caption to the letter, the bar included; a caption changed in the
    // form must change here as well.
    EXPECT_EQ(kmd.ends.at(L"одной|детали"), L"эле-|мента");
    EXPECT_EQ(kmd.captions.at(L"одной|детали"), L"Масса, кг");
    EXPECT_DOUBLE_EQ(kmd.headerHeight, 25);
    EXPECT_DOUBLE_EQ(kmd.groupHeight, 10);
    EXPECT_GEOMETRY(kmd.geometry, -7.5, 15, 35);

    const Header shipping = Build({.form = 21, .extraKolCount = 1, .totalColumn = true});
    // One extra column makes two numbered ones, built from this form's own caption and width of 15
    // instead of Кол and 10. The total column takes that width too.
    EXPECT_EQ(Columns(shipping.columns.begin() + 2, shipping.columns.begin() + 5),
              (Columns{{L"Кол-во,|элементов1", 15}, {L"Кол-во,|элементов2", 15}, {L"Всего", 15}}));
    // Titles stand in the name column, which begins 20 right of the rows.
    EXPECT_GEOMETRY(shipping.geometry, 20, 0, 70);

    const Header cables = Build({.form = 30});
    EXPECT_EQ(cables.columns.size(), 13u);
    EXPECT_EQ(cables.captions.at(L"в|канале"), L"Способ прокладки кабеля");
    EXPECT_EQ(cables.ends.at(L"по|проекту"), L"проло-|жено");
    EXPECT_GEOMETRY(cables.geometry, 40, 30, 20);
}

TEST_F(BlankSpecHeader, LocalNamesAndFileLayouts) {
    ColumnLayoutRecord layout;
    // A width of 0 leaves a column out, which is why neither the zone nor the last slot shows up
    // in the file layout below.
    layout.widths = {0, 10, 15, 60, 65, 10, 15, 20, 0};  // zone, format, position, designation, name, ...
    layout.localNames[kPosSlot] = L"Номер";
    // The part before the backslash names the column; the part after it is the group caption, used
    // once there are several quantity columns.
    layout.localNames[kQuantitySlot] = L"Шт\\Количество";
    // A built-in layout takes local names only when the setting says so.
    EXPECT_EQ(Build({.form = 0, .layout = &layout}).columns[0].first, L"Поз.");
    EXPECT_EQ(Build({.form = 0, .layout = &layout, .localNames = true}).columns[0].first, L"Номер");

    // A file layout always does; its geometry follows its widths.
    const Header file = Build({.form = -1, .layout = &layout});
    EXPECT_EQ(file.columns, (Columns{{L"Фор-|мат", 10},
                                     {L"Номер", 15},
                                     {L"Обозначение", 60},
                                     {L"Наименование", 65},
                                     {L"Шт", 10},
                                     {L"Macca|ед.,кг.", 15},
                                     {L"Примечание", 20}}));
    // The format column pushes the name further right than in the general form: 10 + 15 + 60 = 85.
    EXPECT_GEOMETRY(file.geometry, 85, 0, 65);
    const Header two = Build({.form = -1, .layout = &layout, .extraKolCount = 1});
    EXPECT_EQ(two.columns[4].first, L"Шт1");
    EXPECT_EQ(two.captions.at(L"Шт1"), L"Количество");

    layout.widths[kNameSlot] = 0;
    // With the name column left out there is no width to report, so z is 0.
    EXPECT_DOUBLE_EQ(Build({.form = -1, .layout = &layout}).geometry.z, 0);
    EXPECT_TRUE(Build({.form = -1}).columns.empty());  // no such layout
}

TEST_F(BlankSpecHeader, AResetColumnIsEmptiedAndTheTotalSumsTheOthers) {
    const GcDbObjectId row =
        AddInsert(L"qnBlockST1-1-2", {}, {{L"КОЛИЧЕСТВО", L"3"}, {L"КОЛИЧЕСТВО1", L"5"}, {L"ВСЕГО", L"8"}});
    // Columns count from 1 while the tag numbers lag one behind: column 2 is КОЛИЧЕСТВО1. Its 5
    // goes, and the 3 that is left becomes the total.
    ResetKolColumnAndTotal(row, 2);
    const auto& reference = *Peek<GcDbBlockReference>(row);
    EXPECT_EQ(AttributeValue(reference, L"КОЛИЧЕСТВО"), L"3");
    EXPECT_EQ(AttributeValue(reference, L"КОЛИЧЕСТВО1"), L"-");
    EXPECT_EQ(AttributeValue(reference, L"ВСЕГО"), L"3");
    // With both columns reset there is nothing to sum, and the total shows a dash, not 0.
    ResetKolColumnAndTotal(row, 1);
    EXPECT_EQ(AttributeValue(reference, L"ВСЕГО"), L"-");
}

TEST(QuantityTexts, PartsAreWorkedOutSideBySide) {
    // The bar separates two parts that are added apart, a missing part counting as nothing: 4 and
    // 2|3 give 6|3. At factor 1 scaling leaves 2x3 as typed, and the addition works it out to 6.
    // At 0.5 scaling already has to work it out, 6 × 0.5 = 3, and adding 1 gives 4.
    const struct {
        const wchar_t* old;
        const wchar_t* added;
        double factor;
        const wchar_t* scaled;  // `added` times the factor
        const wchar_t* sum;     // `old` plus that
    } kCases[] = {
        {L"4", L"3", 2, L"6", L"10"},   {L"4", L"2|3", 1, L"2|3", L"6|3"}, {L"1|1", L"2|3", 2, L"4|6", L"5|7"},
        {L"", L"2x3", 1, L"2x3", L"6"}, {L"1", L"2x3", 0.5, L"3", L"4"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ScaleQuantity(c.added, c.factor), c.scaled) << c.added;
        EXPECT_EQ(AddQuantity(c.old, c.added, c.factor), c.sum) << c.old << " + " << c.added;
    }
    // The count is the whole number after the last hyphen, so a two-digit ending gives 12, not 2.
    EXPECT_EQ(RowBlockColumnCount(L"qnBlockST1-1-12"), 12);
    EXPECT_EQ(RowBlockColumnCount(L"qnBlockST21-2-1"), 1);
}

}  // namespace
}  // namespace tabulon
