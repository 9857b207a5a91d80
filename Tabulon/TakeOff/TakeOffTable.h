// The rows of a metal take-off, kept in a tree-list: construction groups at the top, item sub-groups inside them, data
// rows, and the totals rows that close every group and the whole table. This class knows the columns, the kinds of
// rows, the hidden numbers that ride in the item data of cells, and how everything is computed. The take-off window
// owns one; so do the tests and the benchmark, which need no window.
//
// Columns, for N consumption groups ("Расход"): 0 number, 1 assortment, 2 steel, 3 profile, 4 standard, 5 number of
// the profile; per group g the five columns 6+5g ("№ поз") to 10+5g ("Масса"); then the total (C-3), the area (C-2)
// and the note (C-1), C = 5N + 9.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Shared/Controls/TreeList/FListCtrl.h"

namespace tabulon {

enum TakeOffKind { kTechSpec = 1000, kSteelSheet = 1001, kElementSchedule = 1002, kCableNeeds = 1003 };

// Column roles; the first consumption group's columns are the ones most commands use.
enum TakeOffColumn {
    kNumberColumn = 0,
    kAssortmentColumn = 1,
    kSteelColumn = 2,
    kProfileColumn = 3,
    kGostColumn = 4,
    kIddColumn = 5,
    kPosColumn = 6,
    kPieceMassColumn = 7,
    kLengthColumn = 8,
    kCountColumn = 9,
    kMassColumn = 10,
};

inline constexpr wchar_t kGrandTotalsText[] = L"Всего:";
inline constexpr wchar_t kSubtotalsText[] = L"Итого:";

// Row images of bitmap 274.
enum TakeOffImage {
    kImageGroupClosed = 0,
    kImageGroupOpen = 1,
    kImageSheet = 2,
    kImageItemClosed = 3,
    kImageItemOpen = 4,
    kImageFlag = 5
};

inline constexpr COLORREF kGroupColor = RGB(200, 220, 250);
inline constexpr COLORREF kNotFoundColor = RGB(250, 192, 192);
inline constexpr COLORREF kSubRowColor = RGB(255, 255, 192);
inline constexpr COLORREF kSubGroupColor = RGB(250, 220, 230);
inline constexpr COLORREF kGroupTotalsColor = RGB(192, 255, 192);
inline constexpr COLORREF kSubGroupTotalsColor = RGB(220, 250, 230);
inline constexpr COLORREF kGrandTotalsColor = RGB(200, 250, 250);

// What the computation needs to know besides the rows.
struct TakeOffNumbers {
    int kind = kTechSpec;
    bool tonnes = true;             // the total column holds tonnes, else kilograms (or metres of cable)
    int ownPrecision = 1;           // 1: the precision text below; 0: the specifications' rules by magnitude
    std::wstring precision = L"3";  // "2.6": 2 decimals for group masses, 6 for totals and areas
    std::vector<std::wstring> materials{L"Бетон", L"Щебень", L"Песок"};  // steels counted without unit mass
};

// The item data of two cells that hold one decimal number: the integer part, and the fraction digits reversed.
struct HiddenNumberCells {
    int integerColumn;
    int fractionColumn;
};
inline constexpr HiddenNumberCells kUnitMassCells{kAssortmentColumn, kSteelColumn};
inline constexpr HiddenNumberCells kAreaFactorCells{kProfileColumn, kGostColumn};

class TakeOffTable {
public:
    explicit TakeOffTable(CFListCtrl& list) : list_(list) {}

    CFListCtrl& List() const { return list_; }
    TakeOffNumbers& Numbers() { return numbers_; }
    const TakeOffNumbers& Numbers() const { return numbers_; }

    // ---- Columns.
    int Groups() const { return groups_; }
    int ColumnCount() const { return 5 * groups_ + 9; }
    int TotalColumn() const { return ColumnCount() - 3; }
    int AreaColumn() const { return ColumnCount() - 2; }
    int NoteColumn() const { return ColumnCount() - 1; }
    // The "Кол" of the last consumption group, where the count of a group is read.
    int GroupCountColumn() const { return ColumnCount() - 5; }
    int LastPieceMassColumn() const { return ColumnCount() - 7; }
    static int GroupColumn(int group, TakeOffColumn column) { return column + 5 * group; }

    // Deletes all rows and columns, then builds the columns for that many consumption groups.
    void SetupColumns(int groups);
    // Adds consumption groups before the last three columns; the cells of the rows move with their columns.
    void AddConsumptionGroups(int groups);
    // The caption of the total column by the kind, and of the length column for cables.
    void SetKindCaptions();
    void ClearTable();

    // ---- Rows.
    bool IsGroupRow(POSITION row) const;
    bool IsTotalsRow(POSITION row) const;
    bool IsSubGroupRow(POSITION row) const;
    bool IsConstructionGroup(POSITION row) const { return IsGroupRow(row) && Parent(row) == kRootRow; }
    bool IsDataRow(POSITION row) const;
    bool IsLinkedRow(POSITION row) const { return IsDataRow(row) && list_.GetFRowItalic(row); }
    POSITION Parent(POSITION row) const { return list_.GetNextFRow(row, FLNR_PARENT); }
    std::vector<POSITION> Children(POSITION row) const { return list_.GetFChildren(row); }
    std::wstring Text(POSITION row, int column) const { return list_.GetFItemText(row, column); }
    void SetText(POSITION row, int column, std::wstring_view text) { list_.SetFItemText(row, column, text); }

    // `where` is FLIP_LAST, FLIP_FIRST or the sibling to follow. A row appended at the end goes before the parent's
    // totals row, which the next recalculation puts back last.
    POSITION InsertDataRow(POSITION parent, POSITION where, bool linked = false);
    POSITION InsertGroupRow(POSITION where, bool expanded, POSITION parent);
    POSITION InsertTotalsRow(POSITION parent);
    void RemoveTotalsRow(POSITION row);
    void SetDataRowProfiles(POSITION row);
    void SetGroupImage(POSITION row);
    void CopyCells(POSITION from, POSITION to);

    // The number after the previous sibling's; the following siblings move on as far as their numbers collide.
    void RenumberFrom(POSITION row);
    void RenumberChildren(POSITION row);

    // The group of that name under the parent; a data row whose assortment reads the same is no group.
    POSITION FindChildByName(std::wstring_view name, POSITION parent) const;
    // The construction groups and their sub-groups in tree order.
    POSITION FindGroupByName(std::wstring_view name) const;
    POSITION FindRowByPosition(POSITION group, std::wstring_view position) const;
    // A descendant that is a data row of the take-off itself, not one of a linked file.
    bool HasOwnDataRow(POSITION row) const;

    // ---- Hidden numbers.
    void SetHiddenNumber(std::wstring_view text, POSITION row, HiddenNumberCells cells);
    double GetHiddenNumber(POSITION row, HiddenNumberCells cells) const;

    // ---- Computation.
    // The text of a group's count, from its last consumption group or else from the first.
    std::wstring GroupCountText(POSITION group) const;
    std::wstring ApplyGroupSubstitutions(std::wstring_view text, POSITION row) const;
    bool IsMaterialText(std::wstring_view steel) const;
    bool IsOwnPrecision() const;
    std::wstring FormatNumber(double value, bool totals) const;

    void RecalculateRow(POSITION row);
    void RecalculateRowsUnder(POSITION row);
    void RecalculateAllRows();
    double SumGroup(POSITION group, int column);
    double SumColumn(int column);
    void RecalculateAllColumns();
    void RecalculateItem(POSITION row);
    void RecalculateEverything() {
        RecalculateAllRows();
        RecalculateAllColumns();
    }

    // Set by every change of the rows.
    bool modified = false;

private:
    void SetRowColor(POSITION row, COLORREF background) {
        list_.SetColor(FLCF_ROW, row, -1, FLCOLOR_DEFAULT, background);
    }

    CFListCtrl& list_;
    TakeOffNumbers numbers_;
    int groups_ = 1;

public:
    // Cell profiles of the list, made by SetupColumns.
    int profileEdit = -1;
    int profileButton = -1;
    int profileEditButton = -1;
    int profileEditCheck = -1;
};

}  // namespace tabulon
