// The recalculation that turns drawn cables and sections into numbers: each cable's length per laying type into its
// row of the cable log, each section's fill and cable list into the section and its markers. It runs at the start of
// every command that updates fields, after the specifications.
//
// A cable piece belongs to the first section piece of its kind that holds both its ends. Its length, in metres, plus
// the section's added length, times the laying type's factor, goes to the row's quantity column of that type; the
// first length of a type also gets the type's "add total".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Shared/Foundation/AttRec.h"
#include "Tabulon/Cables/CableElements.h"
#include "Tabulon/Cables/LayingTypes.h"

class GcDbAttribute;

namespace tabulon {

// How lengths are written: the decimals and the rounding up to a last digit of 0 or 5 of the first laying type.
struct CableRounding {
    int decimals = 0;
    bool roundTo05 = false;
    bool squareFill = false;

    static CableRounding Of(const LayingTypes& types);
};

// Rounded up at the last decimal; with the decimal separator of the settings.
std::wstring FormatCableLength(double value, const CableRounding& rounding);
// The quantities of a cable log row formatted, and their sum as its total.
void FormatRowQuantities(AttRec& row, const CableRounding& rounding);

// The rows by their "ПОЗИЦИЯ", without regard to case; the first of equal numbers wins.
class CableRowIndex {
public:
    explicit CableRowIndex(const std::vector<AttRec>& rows);
    int Find(std::wstring_view number) const;  // -1 when none

private:
    std::unordered_map<std::wstring, int> first_;
};

int FindRowByPosition(std::wstring_view number, const std::vector<AttRec>& rows);
// Sets the flag "no row" when there is none, else takes the cable's values from the material base.
int FindCableRow(ElCablePiece& cable, const std::vector<AttRec>& rows, const CableRowIndex& index);

// The base row of the cable type that a row names ("FILE", "CLASS", "IDD"). Kept until ClearCableDataCache, which
// every recalculation calls, so that a row switched to another type gets that type's values.
void LookupCableData(const AttRec& row, ElCablePiece& cable);
void ClearCableDataCache();

// Adds the cable to the first section piece of its kind that holds it; with a row, its cable list line names the
// cable type. Null, and the flag "no section", when none does.
ElSectPiece* AssignCableToSection(ElCablePiece& cable, SectionList& sections, const AttRec* row,
                                  const CableRounding& rounding);
// The lighter pass of the dialogs: section totals and cable lists of numbers only, and the flags of sections without
// a marker.
void AssignCablesToSections(SectionList& sections, CableList& cables);

// The markers that stand on the piece: on its point, or on a straight piece between its ends.
std::vector<int> MatchSectionMarkers(ElSectPiece& section, const std::vector<AttRec>& markers);

// What the recalculation gives a marker besides its "ПОЗИЦИЯ".
struct MarkerValues {
    double fill = 0;
    std::wstring cableList;
};

// Writes the record into its block: the attributes by tag, or for a leader flag the cable list as its XData.
void UpdateRowBlock(AttRec& row, bool format, bool moveToTop, const CableRounding& rounding,
                    const MarkerValues& marker = {});
// An attribute that holds a field keeps it, unless an empty quantity is to be shown.
void SetRowAttributeByTag(GcDbAttribute& attribute, const AttRec& row, const MarkerValues& marker);
// Stores the totals on every section and writes the markers.
void WriteSectionTotals(SectionList& sections, std::vector<AttRec>& markers, const CableRounding& rounding);

// The cable lengths of the rows worked out, from the given pieces; no drawing is read or written.
void ComputeCableLengths(SectionList& sections, CableList& cables, std::vector<AttRec>& rows, const LayingTypes& types);
// The whole recalculation of the current drawing.
void RecalcElData();

}  // namespace tabulon
