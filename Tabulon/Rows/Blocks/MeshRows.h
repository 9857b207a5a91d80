// A welded mesh as a row: the four parts of its record ("4С|5Вр-I-100/4Вр-I-200|105x425|25+25/25+25") fill the name
// column of its row block and decide its kind.
#pragma once

#include <optional>

#include "Tabulon/Rows/Values/AttributeValues.h"
#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {

// The parts of the row's mesh. With `recount` (a row written again from its position) the mesh is counted anew from
// its record and bars: the row takes its mass, totals, bar masses and standards. Nothing, after a message, when the
// record has not four parts or the bars lack a standard or a mass.
std::optional<MeshParts> PrepareMeshRow(RowFields& row, bool recount);

}  // namespace tabulon
