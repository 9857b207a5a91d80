// The blank form of a specification: a table in which runs of rows may be merged within a column.
#pragma once

#include <set>

#include "Shared/Jigs/EntTable.h"

class qnEntBlankSpec : public qnEntTable {
public:
    // Leaves out the lines between these rows, counted from 0 through all parts, in one column. False when there is no
    // such column yet.
    bool AddColumnSegment(int column, int firstRow, int lastRow);

protected:
    void DrawRowLine(GcGiWorldDraw* draw, const GcGePoint3d& left, int row, bool closesPart) override;

private:
    // By row, the columns in which the line under it is left out.
    std::map<int, std::set<int>> cuts_;
    bool hasSegments_ = false;
};
