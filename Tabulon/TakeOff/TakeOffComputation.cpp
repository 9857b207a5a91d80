// What the take-off computes: the masses, total and area of every data row, the subtotal and total of every group,
// the grand totals, and how each number is written.
//
// Totals add the texts as they are written, so the printed figures of a sheet add up.
#include <algorithm>
#include <cmath>

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/TakeOff/TakeOffTable.h"

namespace tabulon {
namespace {

// An item data holds nine decimal digits safely.
constexpr int kFractionDigits = 9;

// Keeps the leading zeros of a fraction alive in an integer: "05" is stored as 50 and comes back
// as "05", while a plain 5 would read as .5.
std::wstring Reversed(std::wstring text) {
    std::reverse(text.begin(), text.end());
    return text;
}

double CellNumber(std::wstring_view text) {
    return SystemUtil::TextToDouble(text);
}

}  // namespace

// Written in fixed notation first: more digits than an item data holds, or an exponent, would come back as another
// number.
void TakeOffTable::SetHiddenNumber(std::wstring_view text, POSITION row, HiddenNumberCells cells) {
    // "2.05" is formatted as "2.050000000", trimmed to "2.05" and stored as 2 and 50;
    // GetHiddenNumber joins the 2 with the reversed "05".
    const std::wstring trimmed = Trim(text);
    std::wstring fixed = trimmed;
    if (!trimmed.empty()) {
        const double value = SystemUtil::TextToDouble(trimmed);
        fixed = Format(L"%.*f", kFractionDigits, value);
        // Zeros go before the point, so "7.000000000" becomes "7." and then "7".
        if (Contains(fixed, L".")) fixed = TrimRight(TrimRight(fixed, L"0"), L".");
        // Clamps to what the integer cell can hold. The replacing text has no separator, so the
        // fraction cell gets 0.
        if (std::abs(value) >= 2147483647.0) fixed = value < 0 ? L"-2147483647" : L"2147483647";
    }
    const int separator = FindOneOf(fixed, L".,");
    const std::wstring whole = separator < 0 ? fixed : Left(fixed, separator);
    const std::wstring fraction = separator < 0 ? L"" : TrimRight(Mid(fixed, separator + 1), L"0");
    list_.SetFItemData(row, cells.integerColumn, ToInt(whole));
    list_.SetFItemData(row, cells.fractionColumn,
                       fraction.empty() ? 0 : ToInt(Reversed(Left(fraction, kFractionDigits))));
}

double TakeOffTable::GetHiddenNumber(POSITION row, HiddenNumberCells cells) const {
    const int whole = list_.GetFItemData(row, cells.integerColumn);
    const int fraction = list_.GetFItemData(row, cells.fractionColumn);
    // Without the cast, a negative item data would bring a minus sign that reversing moves behind
    // the digits.
    const std::wstring text =
        std::to_wstring(whole) + L"." + Reversed(std::to_wstring(static_cast<unsigned>(fraction)));
    return ToDouble(text);
}

// With one consumption group both reads hit column 9; with two, column 14 is tried before column
// 9.
std::wstring TakeOffTable::GroupCountText(POSITION group) const {
    std::wstring text = Text(group, GroupCountColumn());
    if (Trim(text).empty()) text = Text(group, kCountColumn);
    return text;
}

// A note such as "a=2;b=3" on a group replaces text in the cells of the rows below it. The nearest
// group goes first, so an outer note also works on what an inner note has put in.
std::wstring TakeOffTable::ApplyGroupSubstitutions(std::wstring_view text, POSITION row) const {
    std::wstring result(text);
    for (POSITION ancestor = Parent(row); ancestor && ancestor != kRootRow; ancestor = Parent(ancestor)) {
        for (const std::wstring& piece : SystemUtil::SplitText(Text(ancestor, NoteColumn()), L';')) {
            const int equals = Find(piece, L'=');
            // A piece with nothing before its "=" names nothing to replace.
            if (equals <= 0) continue;
            result = Replace(result, Left(piece, equals), Mid(piece, equals + 1));
        }
    }
    return result;
}

// The steel needs only to contain an entry, so "Бетон М200" counts as "Бетон".
bool TakeOffTable::IsMaterialText(std::wstring_view steel) const {
    return std::ranges::any_of(numbers_.materials,
                               [steel](const std::wstring& entry) { return !entry.empty() && Contains(steel, entry); });
}

// A precision text that is empty or begins with "-" turns the own precision off even when
// ownPrecision is 1; FormatNumber then hands FormatMass no number of decimals.
bool TakeOffTable::IsOwnPrecision() const {
    return numbers_.ownPrecision == 1 && !numbers_.precision.empty() && numbers_.precision[0] != L'-';
}

// The sums read these texts back through CellNumber, so whatever is written here must stay
// readable for TextToDouble.
std::wstring TakeOffTable::FormatNumber(double value, bool totals) const {
    if (value == 0) value = 0;  // no "-0"
    std::optional<int> decimals;
    if (IsOwnPrecision()) {
        const std::wstring& precision = numbers_.precision;
        const int separator = FindOneOf(precision, L"./,");
        std::wstring digits = precision;
        // With "2.6" the totals take "6" and the group masses "2"; "3" or "3." serves both.
        if (separator >= 0 && separator + 1 < Length(precision)) {
            digits = totals ? Mid(precision, separator + 1) : Left(precision, separator);
        } else if (separator >= 0) {
            digits = Left(precision, separator);
        }
        decimals = ToInt(digits);
    }
    std::wstring text = SystemUtil::FormatMass(value, kComputedMass, gMassPrecision, decimals);
    ApplyDecimalSeparator(text);
    return text;
}

// Writes the mass of every consumption group first, then reads those texts back for the total and
// the area. Group and totals rows return at once, which lets RecalculateRowsUnder pass totals rows
// here.
void TakeOffTable::RecalculateRow(POSITION row) {
    if (!IsDataRow(row)) return;
    modified = true;
    bool areaByCount = false;
    double countSum = 0;
    for (int group = groups_ - 1; group >= 0; --group) {
        const auto value = [&](TakeOffColumn column, bool emptyIsOne) {
            std::wstring text = Text(row, GroupColumn(group, column));
            if (emptyIsOne && Trim(text).empty()) text = L"1";
            // Substitution comes before evaluation, because a cell may hold a name that only a
            // group's note turns into a number.
            return CellNumber(CalcKolExpression(ApplyGroupSubstitutions(text, row)).text);
        };
        const double count = value(kCountColumn, true);
        const double pieceMass = value(kPieceMassColumn, false);
        double length = value(kLengthColumn, false);
        double mass = 0;
        // The piece mass decides only where the length comes to 0: 4 pieces of 2.5 give 10. With a
        // length, the unit mass is used and the piece mass ignored.
        if (length == 0 && pieceMass > 0) {
            mass = count * pieceMass;
        } else {
            // Tests the cell's text, not its value: a typed 0 stays a length of 0, only a blank
            // cell is treated as not given.
            if (Trim(Text(row, GroupColumn(group, kLengthColumn))).empty()) {
                // A piece of steel weighs its unit mass once; a cable whose length nobody gave has no length, and
                // the cable sheet and its workbook must not show a metre of it.
                if (numbers_.kind != kCableNeeds) length = 1;
                // One such group switches the area of the whole row to the count, and countSum
                // then includes the counts of all groups.
                areaByCount = true;
            }
            if (numbers_.kind == kCableNeeds) {
                mass = count * length;
            } else {
                const double unit = IsMaterialText(Text(row, kSteelColumn)) ? 1 : GetHiddenNumber(row, kUnitMassCells);
                mass = count * unit * length;
            }
        }
        countSum += count;
        SetText(row, GroupColumn(group, kMassColumn), FormatNumber(mass, false));
    }
    double total = 0;
    for (int group = 0; group < groups_; ++group) total += CellNumber(Text(row, GroupColumn(group, kMassColumn)));
    // The area factor applies to the total divided by 1000, before the unit of the total is
    // chosen. Masses of 1200 and 300 give 1.5, and a factor of 20 gives an area of 30, whether the
    // total is then written as 1.5 or 1500.
    total /= 1000;
    const double factor = GetHiddenNumber(row, kAreaFactorCells);
    SetText(row, AreaColumn(), FormatNumber(areaByCount ? countSum * factor : total * factor, true));
    if (!numbers_.tonnes) total *= 1000;
    SetText(row, TotalColumn(), FormatNumber(total, true));
}

void TakeOffTable::RecalculateRowsUnder(POSITION row) {
    for (POSITION child : Children(row)) {
        if (IsGroupRow(child)) {
            RecalculateRowsUnder(child);
        } else {
            RecalculateRow(child);
        }
    }
}

void TakeOffTable::RecalculateAllRows() {
    RecalculateRowsUnder(kRootRow);
}

// A child whose count begins with "$" is counted once, whatever the count of this group; the groups further up still
// multiply this group's total as a whole.
double TakeOffTable::SumGroup(POSITION group, int column) {
    // With a group count of 3, a child of 10 and a "$" child of 5, the totals row shows 10 and the
    // group's own cell 3 * 10 + 5 = 35.
    double plain = 0;
    double absolute = 0;
    POSITION totals;
    for (POSITION child : Children(group)) {
        if (IsTotalsRow(child)) {
            totals = child;
            break;
        }
        // Must come before the next line, which reads the total this call writes into the child's
        // cell.
        if (IsGroupRow(child)) SumGroup(child, column);
        const double value = CellNumber(Text(child, column));
        const std::wstring count = IsGroupRow(child) ? GroupCountText(child) : Text(child, GroupCountColumn());
        (TrimLeft(count).starts_with(L'$') ? absolute : plain) += value;
    }
    if (!totals) totals = InsertTotalsRow(group);
    SetText(totals, column, FormatNumber(plain, true));
    const std::wstring countText = TrimLeft(TrimLeft(GroupCountText(group)), L"$");
    double count = EvalExpression(countText, true);
    // A count that evaluates to 0 must not wipe out the group's total.
    if (count == 0) count = 1;
    const std::wstring total = FormatNumber(plain * count + absolute, true);
    SetText(group, column, total);
    return CellNumber(total);
}

// Besides adding up, this rewrites the totals of every group it passes; data rows at the top level
// count as they stand.
double TakeOffTable::SumColumn(int column) {
    double sum = 0;
    for (POSITION top : Children(kRootRow)) {
        if (IsTotalsRow(top)) break;
        if (IsGroupRow(top)) {
            sum += SumGroup(top, column);
        } else {
            sum += CellNumber(Text(top, column));
        }
    }
    return sum;
}

void TakeOffTable::RecalculateAllColumns() {
    LogInfo("CDialogTSM::RecalculateAllColumns");
    const double total = SumColumn(TotalColumn());
    const double area = SumColumn(AreaColumn());
    POSITION last = list_.GetNextFRow(kRootRow, FLNR_LASTCHILD);
    const bool empty = total + area == 0;
    // The grand totals row exists only while total and area do not add up to 0. In an empty table
    // `last` is null and nothing is inserted.
    if (IsTotalsRow(last) && empty) {
        list_.DeleteFRow(last);
    } else if (!IsTotalsRow(last) && !empty) {
        last = InsertTotalsRow(kRootRow);
    }
    if (empty) return;
    SetText(last, TotalColumn(), FormatNumber(total, true));
    SetText(last, AreaColumn(), FormatNumber(area, true));
}

// A group recalculates all rows below it, since its note may feed their cells. The columns are
// then summed over the whole table, because a changed row alters the totals of all its ancestors.
void TakeOffTable::RecalculateItem(POSITION row) {
    if (row == kRootRow || IsGroupRow(row)) {
        RecalculateRowsUnder(row);
    } else {
        RecalculateRow(row);
    }
    RecalculateAllColumns();
}

}  // namespace tabulon
