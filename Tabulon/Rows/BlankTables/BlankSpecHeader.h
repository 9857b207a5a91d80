// The header of a blank specification table for each form: its columns with their captions and widths, the merged
// cells over them, the header heights, and where the title column lies for the rows that are written into it. Also
// the two small rules of the quantity attributes of a drawn row that a refresh needs: the text of an empty quantity
// and the reset of one quantity column together with the row's total.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Database/ObjectId.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"

class qnEntTable;

namespace tabulon {

// Where the title column of a blank table lies: x its offset from the left edge of the rows, y the width of the
// columns left of the rows, z its width.
struct SpecTableGeometry {
    double x = 0;
    double y = 0;
    double z = 0;
};

// What the header of one form depends on besides the form.
struct BlankHeaderInputs {
    int form = 0;  // 0, 1, 2 the built-in layouts, 20, 21, 30 the fixed forms, -1 a file layout
    const ColumnLayoutRecord* layout = nullptr;  // the layout of that name; null when there is none
    bool localNames = false;   // "General"/"bLocTable": built-in layouts and fixed forms take local names
    int extraKolCount = 0;     // quantity columns besides КОЛИЧЕСТВО
    bool totalColumn = false;  // a "Всего" column after the quantities
    // The caption of quantity column n; an empty one is referred to by its index.
    std::function<std::wstring(const std::wstring& caption, int n)> indexedName;
};

// Appends the header to the table and returns the geometry. A file layout without a record appends nothing.
SpecTableGeometry AppendBlankSpecHeader(qnEntTable& table, const BlankHeaderInputs& inputs);

// The quantity columns and their merged cell. `form` is 20 or 21 for the fixed forms' own captions, else -1.
void AddKolColumns(qnEntTable& table, const BlankHeaderInputs& inputs, double width, int form);

// Whether the tag is one of the quantity columns: it begins with "КОЛИЧЕСТВО".
bool IsKolTag(std::wstring_view tag);

// Empties quantity column n (1 is КОЛИЧЕСТВО, 2 КОЛИЧЕСТВО1 …) of a row and writes the sum of its other quantity
// columns into "ВСЕГО".
void ResetKolColumnAndTotal(GcDbObjectId row, int n);

}  // namespace tabulon
