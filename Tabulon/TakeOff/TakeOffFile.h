// Between the rows of a take-off and the contents of a take-off file: what is saved of the tree, and how a file's rows
// are opened, merged (import) or shown as linked rows.
#pragma once

#include "Tabulon/TakeOff/TakeOffTable.h"
#include "Tabulon/TakeOff/TsmFile.h"

namespace tabulon {

enum class TsmLoad {
    kOpen,    // replaces the table
    kMerge,   // groups of the same name take the file's rows
    kLinked,  // as kMerge, but the rows are linked rows, never saved
};

// Only construction groups that hold a data row of their own are saved, and inside a group what stands before its
// totals row. `drawingItemFile` replaces the assortment ".qor", an item of the drawing itself.
TsmDocument MakeTsmDocument(const TakeOffTable& table, std::wstring_view drawingItemFile);

// Returns the number of data rows that were added. The columns follow the roles of the file's columns when its number
// of consumption groups differs, and the table grows to the larger number. A merge, linked or not, numbers what it
// brings as rows added where they land: each construction group, and in a flat file of versions 1 and 2 every row.
int LoadTsmDocument(TakeOffTable& table, const TsmDocument& document, TsmLoad mode);

// The table's column for a column of a file with that many consumption groups; -1 when it has none.
int MapTsmColumn(int column, int fileGroups, int tableGroups);

}  // namespace tabulon
