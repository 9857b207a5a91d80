// Placing a position mark: the position dialog, then the drag, with the keywords of the drag, until the mark is in
// the drawing or the user gives up. The dialog also edits marks that are already there.
#pragma once

#include "Platform/Database/ObjectId.h"

namespace tabulon {

class qnEntPos;

// Objects picked beforehand are the elements that the mark describes: one with a length gives the mark its length,
// others are marks to edit. A quantity of 0 presets none. The leader lines that the dialog's multi-leader button asks
// for are added after the placement or the edit.
void RunPosJig(qnEntPos& jig, const GcDbObjectIdArray& picked, int quantity);

}  // namespace tabulon
