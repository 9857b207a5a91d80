/*
 * Checks how a take-off table computes, formats, numbers and copies its rows, working on a list
 * control that belongs to the test itself. The fixture sets up the columns and one construction
 * group. Tests type text into cells, call one of the recalculations and only then read the mass,
 * total and area back as text, so expected values depend on the precision in force as well as on
 * the arithmetic. The global gMassPrecision is shared by the tests and is reset around each of
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Shared/Foundation/MassPrecision.h"
#include "Tabulon/TakeOff/TakeOffClipboard.h"
#include "Tabulon/TakeOff/TakeOffTable.h"

namespace tabulon {
namespace {

using testing::ElementsAre;

// The cases fill this by position, so the order of the members matters. A case that stops early
// gets steel С245 and empty hidden numbers.
struct Cells {
    std::wstring pieceMass, length, count, steel = L"С245";
    std::wstring unitMass{}, areaFactor{};
};

struct TakeOffComputation : testing::Test {
    TakeOffComputation() {
        // Reset here and again in the destructor, because tests change keepZeros and comma and the
        // setting outlives the fixture.
        gMassPrecision = {};
        table.SetupColumns(1);
        group = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
        table.SetText(group, kAssortmentColumn, L"Колонна К1");
    }
    ~TakeOffComputation() override { gMassPrecision = {}; }

    // Appends a row to the given parent, or to the fixture's group when none is given. Nothing is
    // computed here: the caller has to recalculate before reading mass, total or area.
    POSITION Row(const Cells& cells, POSITION parent = {}) {
        const POSITION row = table.InsertDataRow(parent ? parent : group, FLIP_LAST);
        table.SetText(row, kPieceMassColumn, cells.pieceMass);
        table.SetText(row, kLengthColumn, cells.length);
        table.SetText(row, kCountColumn, cells.count);
        table.SetText(row, kSteelColumn, cells.steel);
        table.SetHiddenNumber(cells.unitMass, row, kUnitMassCells);
        table.SetHiddenNumber(cells.areaFactor, row, kAreaFactorCells);
        return row;
    }
    std::wstring Mass(POSITION row) const { return table.Text(row, kMassColumn); }
    std::wstring Total(POSITION row) const { return table.Text(row, table.TotalColumn()); }
    std::wstring Area(POSITION row) const { return table.Text(row, table.AreaColumn()); }
    // Finds the totals row only after a recalculation, which adds it below the others; before that
    // this is simply the last row inserted.
    POSITION LastChild(POSITION row) const { return list.GetNextFRow(row, FLNR_LASTCHILD); }

    // Must stay declared before the table, which is constructed with a reference to it.
    CFListCtrl list;
    TakeOffTable table{list};
    POSITION group;
};

TEST_F(TakeOffComputation, RowsAreComputedFromPieceMassOrUnitMassAndLength) {
    // Three decimals for masses and six for totals.
    table.Numbers().precision = L"3.6";
    struct Case {
        Cells cells;
        const wchar_t* mass;
        const wchar_t* total;
        const wchar_t* area;
    };
    // Mass is count x length x unit mass when there is no piece mass: 2x3 pieces of 1,5 m at 10
    // kg/m give 6 x 1.5 x 10 = 90 kg. The concrete row ignores its 2400 and gives 2.5 x 2 = 5. An
    // empty length leaves the length out of the product, while "abc" makes it zero.
    const Case cases[] = {
        // 2 pieces of 5 kg: 10 kg, 0.01 t, area by mass 0.01 t x 20 m2/t.
        {{L"5", L"", L"2", L"С245", L"", L"20"}, L"10.000", L"0.010000", L"0.200000"},
        // No piece mass and no length: 4 x 7.85 kg, and the area goes by count: 4 x 0.5.
        {{L"", L"", L"4", L"С245", L"7.85", L"0.5"}, L"31.400", L"0.031400", L"2.000000"},
        // A material is counted by its length alone.
        {{L"", L"2.5", L"2", L"Бетон В25", L"2400"}, L"5.000", L"0.005000", L"0.000000"},
        // 2x3 with the Latin and the Cyrillic letter; an empty count is one piece.
        {{L"", L"1,5", L"2x3", L"С245", L"10"}, L"90.000", L"0.090000", L"0.000000"},
        {{L"", L"1,5", L"2х3", L"С245", L"10"}, L"90.000", L"0.090000", L"0.000000"},
        {{L"", L"3", L"", L"С245", L"10"}, L"30.000", L"0.030000", L"0.000000"},
        // "-1" is no expression but a number; "$" only matters to the group.
        {{L"3", L"", L"-1"}, L"-3.000", L"-0.003000", L"0.000000"},
        {{L"3", L"", L"$2"}, L"6.000", L"0.006000", L"0.000000"},
        // A text that is no number reads as 0.
        {{L"", L"abc", L"2", L"С245", L"10"}, L"0.000", L"0.000000", L"0.000000"},
    };
    for (const Case& c : cases) {
        const POSITION row = Row(c.cells);
        table.RecalculateRow(row);
        EXPECT_EQ(Mass(row), c.mass) << c.cells.count << " " << c.cells.length;
        EXPECT_EQ(Total(row), c.total) << c.cells.count << " " << c.cells.length;
        EXPECT_EQ(Area(row), c.area) << c.cells.count << " " << c.cells.length;
        EXPECT_EQ(table.Text(row, kCountColumn), c.cells.count);  // the typed text stays
    }
}

TEST_F(TakeOffComputation, CablesAndKilogramSheetsKeepTheirUnits) {
    table.Numbers().kind = kCableNeeds;
    table.Numbers().tonnes = false;
    table.Numbers().precision = L"1";
    // No mass is given at all: the mass column holds 3 x 12.5 = 37.5, and with tonnes off the
    // total is not divided by 1000.
    const POSITION row = Row({L"", L"12.5", L"3"});
    table.RecalculateRow(row);
    EXPECT_EQ(Mass(row), L"37.5");
    EXPECT_EQ(Total(row), L"37.5");
    // A cable without a length counts none, whatever its count.
    const POSITION unmeasured = Row({L"", L"", L"3"});
    table.RecalculateRow(unmeasured);
    EXPECT_EQ(Mass(unmeasured), L"0.0");
    EXPECT_EQ(Total(unmeasured), L"0.0");
}

TEST_F(TakeOffComputation, NotesOfTheGroupsAreSubstitutedIntoTheRows) {
    table.SetText(group, table.NoteColumn(), L"L=2;n=3");
    const POSITION sub = table.InsertGroupRow(FLIP_LAST, false, group);
    table.SetText(sub, table.NoteColumn(), L"n=5");
    // Length and count hold names instead of numbers. Each name is looked up separately: n is
    // found in the sub-group's note, L only in the outer group's.
    const POSITION row = Row({L"", L"L", L"n", L"С245", L"10"}, sub);
    table.RecalculateRow(row);
    EXPECT_EQ(Mass(row), L"100.000");  // the nearest group's n first: 5 x 10 x 2
}

TEST_F(TakeOffComputation, GroupsMultiplyTheirRowsButNotThoseCountedOnce) {
    table.Numbers().precision = L"3";
    // Trailing zeros are dropped, so three decimals show 0.3 and not 0.300.
    gMassPrecision.keepZeros = false;
    table.SetText(group, kCountColumn, L"2");
    Row({L"100", L"", L"1"});
    Row({L"200", L"", L"1"});
    // The "$" keeps this row out of the subtotal and of the group's count: 0.1 + 0.2 = 0.3 t for
    // one unit, then 0.3 x 2 + 0.05 = 0.65 t.
    Row({L"50", L"", L"$1"});
    table.RecalculateEverything();
    const POSITION subtotal = LastChild(group);
    EXPECT_EQ(table.Text(subtotal, kAssortmentColumn), L"Итого:");
    EXPECT_EQ(Total(subtotal), L"0.3");
    EXPECT_EQ(Total(group), L"0.65");
    const POSITION grand = LastChild(kRootRow);
    // The grand total carries its label in the number column, the subtotal in the assortment
    // column.
    EXPECT_EQ(table.Text(grand, kNumberColumn), L"Всего:");
    EXPECT_EQ(Total(grand), L"0.65");
}

TEST_F(TakeOffComputation, ASubGroupCountedOnceSkipsTheCountOfItsConstruction) {
    table.Numbers().precision = L"3";
    gMassPrecision.keepZeros = false;
    table.SetText(group, kCountColumn, L"3");
    Row({L"100", L"", L"1"});
    const POSITION sub = table.InsertGroupRow(FLIP_LAST, false, group);
    // The "$" exempts the sub-group from the outer count of 3 but not from its own count of 2.
    table.SetText(sub, kCountColumn, L"$2");
    Row({L"200", L"", L"1"}, sub);
    table.RecalculateEverything();
    EXPECT_EQ(Total(sub), L"0.4");               // 0.2 x 2
    EXPECT_EQ(Total(LastChild(group)), L"0.1");  // the subtotal holds the plain rows only
    EXPECT_EQ(Total(group), L"0.7");             // 0.1 x 3 + 0.4
}

TEST_F(TakeOffComputation, WithSeveralConsumptionGroupsTheCountTypedInTheFirstCounts) {
    gMassPrecision.keepZeros = false;
    table.SetupColumns(2);
    // The rest of the test uses this group, inserted after the columns were set up for two
    // consumption groups, and not the fixture's.
    group = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
    table.SetText(group, kCountColumn, L"2");
    const POSITION row = table.InsertDataRow(group, FLIP_LAST);
    table.SetText(row, kPieceMassColumn, L"100");
    // Consumption groups are indexed from 0, so 1 is the second. The row sums both: 100 + 50 kg =
    // 0.15 t, doubled by the group's count to 0.3.
    table.SetText(row, TakeOffTable::GroupColumn(1, kPieceMassColumn), L"50");
    table.RecalculateEverything();
    EXPECT_EQ(Total(row), L"0.15");
    EXPECT_EQ(Total(group), L"0.3");
    table.SetText(group, table.GroupCountColumn(), L"4");  // the last group's count wins when it is there
    table.RecalculateAllColumns();
    EXPECT_EQ(Total(group), L"0.6");
}

TEST_F(TakeOffComputation, TheGrandTotalsRowComesAndGoes) {
    table.RecalculateAllColumns();
    EXPECT_EQ(list.GetFChildCount(kRootRow), 1);  // an empty table has none
    const POSITION row = Row({L"5", L"", L"1"});
    table.RecalculateEverything();
    EXPECT_EQ(list.GetFChildCount(kRootRow), 2);
    // The row stays but weighs nothing, and a zero total removes the grand totals row just as an
    // empty table does.
    table.SetText(row, kPieceMassColumn, L"0");
    table.RecalculateEverything();
    EXPECT_EQ(list.GetFChildCount(kRootRow), 1);
}

TEST_F(TakeOffComputation, NumbersFollowThePrecisionText) {
    struct Case {
        int own;
        const wchar_t* precision;
        double value;
        bool totals;
        const wchar_t* text;
    };
    // The part before ".", "/" or "," sets the decimals of masses, the part after it those of
    // totals. An empty first part means no decimals, an empty second part falls back to the first,
    // and a single number serves both. With no decimals 2.5 reads 2, not 3.
    const Case cases[] = {
        {1, L"2.6", 12.3456, false, L"12.35"},
        {1, L"2.6", 0.0123456, true, L"0.012346"},
        {1, L"2/6", 0.0123456, true, L"0.012346"},
        {1, L"2,6", 12.3456, false, L"12.35"},
        {1, L".6", 12.3456, false, L"12"},
        {1, L".6", 1.5, true, L"1.500000"},
        {1, L"2.", 1.23456, true, L"1.23"},
        {1, L"0", 2.5, true, L"2"},
        {1, L"5", 1.5, false, L"1.50000"},
        // Off, or a precision with a "-", the decimals go by magnitude.
        {0, L"3", 0.0123, true, L"0.01"},
        {0, L"3", 57.24, true, L"57.2"},
        {0, L"3", 3517.6, false, L"3518"},
        {1, L"-3", 57.24, true, L"57.2"},
    };
    for (const Case& c : cases) {
        table.Numbers().ownPrecision = c.own;
        table.Numbers().precision = c.precision;
        EXPECT_EQ(table.FormatNumber(c.value, c.totals), c.text) << c.precision << " " << c.value;
    }
    // The loop leaves its last case's "-3" behind, which would format by magnitude.
    table.Numbers().ownPrecision = 1;
    table.Numbers().precision = L"2";
    gMassPrecision.keepZeros = false;
    EXPECT_EQ(table.FormatNumber(12.5, false), L"12.5");
    gMassPrecision.comma = true;
    EXPECT_EQ(table.FormatNumber(12.345, false), L"12,35");
}

TEST_F(TakeOffComputation, HiddenNumbersKeepTheirDigits) {
    const POSITION row = Row({});
    struct Case {
        const wchar_t* text;
        int whole;
        int fraction;
        double value;
    };
    // The number is split over the item data of two cells: the whole part, and the decimals with
    // their digits reversed. Reversing preserves leading zeros: 0.05 stores 50 while 0.5 stores 5,
    // which would otherwise be the same integer. Nine decimals at most keep the reversed value
    // within a 32-bit int. The sign is not stored.
    const Case cases[] = {
        {L"7.85", 7, 58, 7.85},
        {L"0.05", 0, 50, 0.05},
        {L"2,5", 2, 5, 2.5},
        {L"12", 12, 0, 12},
        {L"", 0, 0, 0},
        {L"-0.5", 0, 5, 0.5},
        {L"0.1234567891234", 0, 987654321, 0.123456789},  // rounded to nine decimals, not wrapped
        {L"1.5e-3", 0, 5100, 0.0015},                     // an exponent is a number, not a fraction
    };
    for (const Case& c : cases) {
        table.SetHiddenNumber(c.text, row, kUnitMassCells);
        EXPECT_EQ(list.GetFItemData(row, kAssortmentColumn), c.whole) << c.text;
        EXPECT_EQ(list.GetFItemData(row, kSteelColumn), c.fraction) << c.text;
        EXPECT_DOUBLE_EQ(table.GetHiddenNumber(row, kUnitMassCells), c.value) << c.text;
    }
}

TEST_F(TakeOffComputation, RowsAreNumberedAsFarAsTheirNumbersCollide) {
    std::vector<POSITION> rows;
    for (const wchar_t* number : {L"1", L"2", L"3", L"7"}) {
        rows.push_back(Row({}));
        table.SetText(rows.back(), kNumberColumn, number);
    }
    // Goes in after row 1 and takes 2, which pushes 2 to 3 and 3 to 4. The 7 collides with nothing
    // and stays, so the gap survives.
    const POSITION added = table.InsertDataRow(group, rows[0]);
    table.RenumberFrom(added);
    std::vector<std::wstring> numbers;
    for (POSITION row : table.Children(group)) numbers.push_back(table.Text(row, kNumberColumn));
    EXPECT_THAT(numbers, ElementsAre(L"1", L"2", L"3", L"4", L"7"));

    // Unlike RenumberFrom, this numbers the whole tree anew, with the group's number as prefix:
    // the added row is second in group 1, hence 1.2.
    table.RenumberChildren(kRootRow);
    EXPECT_EQ(table.Text(group, kNumberColumn), L"1");
    EXPECT_EQ(table.Text(added, kNumberColumn), L"1.2");
}

TEST_F(TakeOffComputation, ClipboardTextIsReadAsItIsWritten) {
    const POSITION sub = table.InsertGroupRow(FLIP_LAST, false, group);
    table.SetText(sub, kAssortmentColumn, L"Закладная");
    const POSITION row = table.InsertDataRow(sub, FLIP_LAST);
    table.SetText(row, kSteelColumn, L"Сталь «С245»");
    // Item data is written as an unsigned 32-bit number, so -2 becomes 4294967296 - 2 = 4294967294
    // and has to come back as -2.
    list.SetFItemData(row, kSteelColumn, -2);
    const std::wstring text = RowsToClipboardText(table, {sub, row});
    // A group is its name on a line of its own; a row is pairs of cell text and item data. The
    // row's line begins with a tab because its assortment is empty.
    EXPECT_TRUE(text.starts_with(L"Закладная\n\t0\tСталь «С245»\t4294967294\t"));
    EXPECT_TRUE(text.ends_with(L"\t0\r\n"));

    // The appended piece has no line end, so the parser drops it and two lines remain.
    const std::vector<ClipboardLine> lines = ParseClipboardText(text + L"без конца строки\t1");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].isGroup);
    EXPECT_EQ(lines[0].name, L"Закладная");
    ASSERT_EQ(lines[1].cells.size(), 13u);  // the columns 1 to 13
    // Cells start at column 1, so index 1 is the steel column.
    EXPECT_EQ(lines[1].cells[1].text, L"Сталь «С245»");
    EXPECT_EQ(lines[1].cells[1].data, -2);
}

}  // namespace
}  // namespace tabulon
