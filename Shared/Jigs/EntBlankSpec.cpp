/*
 * Records which columns are merged under which rows, then draws each row line at the commit as
 * pieces that skip those columns. The preview, and a table with no merged rows, keep the base
 * class's line.
 */
#include "Shared/Jigs/EntBlankSpec.h"

bool qnEntBlankSpec::AddColumnSegment(int column, int firstRow, int lastRow) {
    if (column < 0 || column >= std::ssize(columns)) return false;
    hasSegments_ = true;
    // Rows 2 to 5 cut the lines under 2, 3 and 4; the line under 5 stays and closes the merged
    // cell.
    for (int row = firstRow; row < lastRow; ++row) cuts_[row].insert(column);
    return true;
}

void qnEntBlankSpec::DrawRowLine(GcGiWorldDraw* draw, const GcGePoint3d& left, int row, bool closesPart) {
    if (draw || !hasSegments_) return qnEntTable::DrawRowLine(draw, left, row, closesPart);

    const auto at = [&left](double x) { return left + GcGeVector3d(x, 0); };
    if (closesPart && closeWithMainLine) return DrawMainLine(draw, left, at(totalWidth));
    if (closesPart) return DrawThinLine(draw, left, at(totalWidth));

    double start = lineInsetLeft;
    const auto drawUpTo = [&](double end) {
        // The edges are sums of widths, and so not exact.
        constexpr double kShortestPiece = 1e-6;
        if (end - start > kShortestPiece) DrawThinLine(draw, at(start), at(end));
    };
    const std::set<int>& cutColumns = cuts_[row];
    double edge = 0;
    for (int column = 0; column < std::ssize(columns); ++column) {
        const double nextEdge = edge + columns[column].width * scale;
        // Widths 20, 30, 40 at scale 1 without insets, cut in column 1, give pieces 0 to 20 and 50
        // to 90. Neighbouring cuts leave an empty piece, which drawUpTo drops.
        if (cutColumns.contains(column)) {
            drawUpTo(edge);
            start = nextEdge;
        }
        edge = nextEdge;
    }
    drawUpTo(totalWidth - lineInsetRight);
}
