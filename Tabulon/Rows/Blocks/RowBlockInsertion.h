// Writing one row into the drawing: a new reference of its row block at the insertion point, or the old reference
// rewritten in place, its attributes laid out, filled, fitted into their cells, and the row's XData.
#pragma once

#include <functional>
#include <string>

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"
#include "Shared/Foundation/AttRec.h"
#include "Tabulon/Rows/Blocks/RowBlockDefinition.h"
#include "Tabulon/Rows/TableSettings.h"

class GcDbAttribute;

namespace tabulon {

// Who asks for the row, and what happens to the insertion point afterwards.
enum RowInsertMode {
    kRewritePicked = 0,     // the old row is always given; the point stays
    kAddFromEditor = 1,     // the point moves one row down
    kAddFromPositions = 2,  // the point moves down unless an old row is rewritten
};

struct RowInsertion {
    GcGePoint3d point;  // in the UCS
    int mode = kAddFromEditor;
    const AttRec* oldRow = nullptr;
    int form = 0;
    int kind = 1;
    int quantityColumns = 1;
    DefinedRowBlock block;
    GcDbObjectId ownerId;  // null: the old row's owner, else the current space
    double scale = 1;      // of the drawing; an old row keeps its own
    double rowHeight = 8;
    double quantityWidth = 10;  // how far mass and note move when the total column is off
    bool totalVisible = true;
    bool lengthInName = false;  // the name shows the length (not in running metres), so the length needs no room
    SpecTableSettings text;
    // Fills one attribute from the row; the attribute is in the drawing and open for writing.
    std::function<void(GcDbAttribute&)> fill;
};

struct InsertedRow {
    GcDbObjectId id;        // null when nothing was written
    GcGePoint3d nextPoint;  // where the next row goes
};

InsertedRow InsertRowBlock(const RowInsertion& insertion);

// The XData "Quorin" of a row: whether its note is its total mass, and its construction; "Quorin-FLD" by the mark.
void AddXDataToSpecRow(GcDbObjectId rowId, bool massInNote, int konstrNumber, int updatable);

}  // namespace tabulon
