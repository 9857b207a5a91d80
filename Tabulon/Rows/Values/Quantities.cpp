/*
 * Turns the typed texts of a row into numbers, computes its masses and writes the results back as
 * field texts. ApplyUnitMass settles Mas first, and RecalcRowTotals then derives the total
 * quantity, the total mass and possibly the note from it, so a changed length or element needs
 * both calls in that order. The other functions change no row.
 */
#include "Tabulon/Rows/Values/Quantities.h"

#include <cmath>

#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {

double ReadLength(std::wstring_view text) {
    return SystemUtil::TextToDouble(text);
}

UnitMass ComputeUnitMass(const RowFields& row) {
    const double m = row.MasL;
    const double length = ReadLength(row.Len);
    const bool byArea = IsAreaQuantityName(row.Pos);
    // Counted in metres, the unit is one metre.
    if (row.RunningMetres) return {std::abs(m), kDatabaseMass};
    if (m > 0) {
        if (byArea) return {m * length, kComputedMass};  // a mass per square metre
        // A typed mass with a blank length means MasL is taken as it stands, without a length
        // factor.
        if (!row.Mas.empty() && Trim(row.Len).empty()) return {m, kComputedMass};
        // The length is in millimetres and MasL is per metre: 2.5 with a length of 1500 gives
        // 3.75.
        return {m * length / 1000, kComputedMass};
    }
    if (m == 0) return {SystemUtil::TextToDouble(row.Mas), kDatabaseMass};
    // The minus sign only marks a mass per piece, so it is dropped: -4 gives 4, whatever the
    // length. An area element still multiplies by its area.
    return {byArea ? -m * length : -m, kDatabaseMass};
}

std::wstring FormatUnitMass(const UnitMass& mass) {
    if (mass.value == 0) return {};
    return SplitAtBarLocal(NumberToText(mass.value, mass.kind), false);
}

double EvaluateQuantity(std::wstring_view text) {
    return EvalExpression(Replace(text, L"|", L"+"), true);
}

std::wstring SumQuantityColumns(std::wstring_view first, const std::vector<std::wstring>& extra) {
    double sum = EvaluateQuantity(first);
    for (const std::wstring& column : extra) sum += EvaluateQuantity(column);
    return SplitAtBarLocal(SystemUtil::DoubleToText(sum), false);
}

double RowMassTotal(std::wstring_view quantity, std::wstring_view unitMass) {
    return SystemUtil::TextToDouble(unitMass) * EvaluateQuantity(quantity);
}

std::wstring FormatRowMassTotal(double total) {
    if (total == 0) return {};
    return SplitAtBarLocal(NumberToText(total, kComputedMass), false);
}

std::wstring CountedQuantity(const RowFields& row) {
    return row.ExtraKol.empty() ? row.Kol : row.Total;
}

void ApplyUnitMass(RowFields& row) {
    const bool material = row.SourceKind == kFromMaterialBase && !row.FILE.empty();
    // Without an element or an item file behind the row, no template may stay to name it.
    if (row.SourceKind == kFromMaterialBase && row.FILE.empty() && row.FILEIZD.empty()) row.NameT.clear();
    if (material) row.Mas = FormatUnitMass(ComputeUnitMass(row));
    row.Mas = SplitAtBarLocal(row.Mas, false);
}

void RecalcRowTotals(RowFields& row) {
    // Total comes first because CountedQuantity reads it on the next line. Quantities "2", "3" and
    // "2x2" give 9, and with a unit mass of 1.5 the total mass is 13.5.
    if (!row.ExtraKol.empty()) row.Total = SumQuantityColumns(row.Kol, row.ExtraKol);
    row.MasV = FormatRowMassTotal(RowMassTotal(CountedQuantity(row), row.Mas));
    if (row.MassInNote) row.Prim = row.MasV;
}

}  // namespace tabulon
