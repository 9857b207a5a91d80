// The reactors keep marks, specifications, items and cables in step with the drawing, and the marks turn picked
// objects into item lines, but the work on specifications, items and cables belongs to their own parts of the module.
// Each part puts its entry here when the module starts; while an entry is empty the callers pass it by.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Database/ObjectId.h"

struct AttRec;

namespace tabulon {

struct UpkeepLinks {
    // One pass of the headless update of the drawing's updatable specification rows. 2 asks for another pass.
    std::function<int()> updateSpecifications;
    // The cables and cable sections of the current drawing worked out again.
    std::function<void()> recalcCables;
    // After a grip edit: opens the item dialog for the item whose attribute the edit moved (the item reactor has
    // noted it). True when it did, and the marks are then left alone for that command.
    std::function<bool()> checkItemModified;
    // Saves the item that a dynamic position block stands for into the item file: its name and designation from the
    // block's attributes, its parts from the block.
    std::function<bool(std::wstring_view itemFile, GcDbObjectId block)> saveItemOfBlock;

    // The item lines of a specification row, appended to the list; the name of the construction or group bound to
    // the row's quantity column. Asks once, for all rows of a pick, which quantity column counts.
    std::function<std::wstring(const AttRec& row, std::vector<std::wstring>& lines)> itemLinesOfRow;
    // The item lines of position marks, appended to the list; may set the construction number given as text.
    std::function<void(const GcDbObjectIdArray& marks, std::vector<std::wstring>& lines, std::wstring& konstr)>
        itemLinesOfPositions;
};

extern UpkeepLinks gUpkeepLinks;

}  // namespace tabulon
