// The composition of an item taken from the drawing: what the picked rows and position marks of a specification are
// made of, as rows of the item editor. Each row has five texts: the class, the steel grade or the item file; the
// standard or group; the designation; the mass or the count; and a derived area of rolled steel.
#pragma once

#include <string>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Shared/Foundation/AttRec.h"

namespace tabulon {

// Which quantity a row gives, shared by the rows of one pick: 0 not asked yet, 1 КОЛИЧЕСТВО, n the (n - 1)-th extra
// quantity column.
struct ItemColumnChoice {
    int column = 0;
};

// Appends the rows of one row record; returns the name of the group or construction bound to the chosen column.
std::wstring BuildItemRows(std::vector<std::wstring>& rows, const AttRec& record, ItemColumnChoice& choice);
// Appends the rows of position marks, as the specification list counts them; the construction text becomes that of
// the last mark.
void ExecItemsKGIPos(const GcDbObjectIdArray& marks, std::vector<std::wstring>& rows, std::wstring& konstr,
                     ItemColumnChoice& choice);

// "-" and the leading digits of a sheet's thickness, leading "-" left out: "10x1500" gives "-10".
std::wstring MakeDashNumber(std::wstring_view text);

// Hands both to the position marks' reading of picked objects.
void LinkItemRows();

}  // namespace tabulon
