// The reactors keep marks, specifications, items and cables in step with the drawing, but the work on the last three
// belongs to their own parts of the module. Each part puts its entry here when the module starts; while an entry is
// empty the reactors pass it by.
#pragma once

#include <functional>

#include "Platform/Database/ObjectId.h"

namespace tabulon {

struct UpkeepLinks {
    // One pass of the headless update of the drawing's updatable specification rows. 2 asks for another pass.
    std::function<int()> updateSpecifications;
    // The cables and cable sections of the current drawing worked out again.
    std::function<void()> recalcCables;
    // After a grip edit: opens the item dialog for the item whose attribute the edit moved. True when it did, and the
    // marks are then left alone for that command.
    std::function<bool()> checkItemModified;
    // Forgets the item attributes noted during a command.
    std::function<void()> clearItemData;
    // Saves the item that a dynamic position block stands for into the item file: its name and designation from the
    // block's attributes, its parts from the block.
    std::function<bool(std::wstring_view itemFile, GcDbObjectId block)> saveItemOfBlock;
};

extern UpkeepLinks gUpkeepLinks;

}  // namespace tabulon
