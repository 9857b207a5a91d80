/*
 * Checks a mesh row's record by parsing it and counting its four parts, and on a recount writes
 * the mesh's mass, standards and bar masses back into the row.
 */
#include "Tabulon/Rows/Blocks/MeshRows.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Tabulon/Databases/Meshes/Mesh.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/Quantities.h"

namespace tabulon {

std::optional<MeshParts> PrepareMeshRow(RowFields& row, bool recount) {
    Mesh mesh;
    const MeshParts parts = Split(row.NProf, L'|');
    if (!mesh.ParseRecord({.record = row.NProf, .bars = row.CLASS, .standards = row.GOST, .masses = row.IZD}) ||
        parts.size() != 4) {
        MessageBox(L"Неверный формат записи сетки.", MB_ICONERROR);
        return std::nullopt;
    }
    if (!recount) return parts;
    mesh.CalcCrossBars();
    mesh.CalcLongBars();
    if (!mesh.CheckRebarData()) return std::nullopt;
    // The new mass must be in the row before the totals are recalculated, since RecalcRowTotals
    // gets nothing but the row.
    row.Mas = SplitAtBarLocal(mesh.mass, false);
    RecalcRowTotals(row);
    const MeshTexts counted = mesh.MakeRecord();
    row.IZD = counted.masses;
    row.GOST = counted.standards;
    return parts;
}

}  // namespace tabulon
