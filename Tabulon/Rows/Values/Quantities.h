// The arithmetic of one row: its unit mass from the element behind it, the sum of its quantity columns and its total
// mass. Lengths are millimetres, masses kilograms; typed numbers take "," as the decimal point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Shared/Foundation/MassPrecision.h"
#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {

struct UnitMass {
    double value = 0;
    MassKind kind = kComputedMass;
};

// A length or an area as typed: "1500", "2,5".
double ReadLength(std::wstring_view text);
// The unit mass of a material row, from its mass per metre or per piece (MasL), its length or area, and "м. п.".
UnitMass ComputeUnitMass(const RowFields& row);
// As written in the field: formatted by the mass precision, with the separator of the settings; empty for 0.
std::wstring FormatUnitMass(const UnitMass& mass);

// A quantity as a number: "2x3" is 6, "2|3" is 5, "1,5" is 1.5.
double EvaluateQuantity(std::wstring_view text);
// The total of all quantity columns, as shown: "6.5", or "6,5" with the decimal comma.
std::wstring SumQuantityColumns(std::wstring_view first, const std::vector<std::wstring>& extra);
// The quantity times the unit mass; the quantity is the total while there are extra columns.
double RowMassTotal(std::wstring_view quantity, std::wstring_view unitMass);
// As shown and written into "МАССАВ": formatted, with the separator of the settings; empty for 0.
std::wstring FormatRowMassTotal(double total);

// The quantity that a row counts: the total while there are extra columns, else its quantity.
std::wstring CountedQuantity(const RowFields& row);
// Mas of a material row from its element: the unit mass, as written in the field.
void ApplyUnitMass(RowFields& row);
// Total (while there are extra columns), MasV and, with "Масса", the note.
void RecalcRowTotals(RowFields& row);

}  // namespace tabulon
