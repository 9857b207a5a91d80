// Further leader lines for a mark that is in the drawing, of the kind that it has already: fan lines to the knee,
// parallel branches, or ticks on the leader. They are drawn as the multi-element marks draw theirs.
#pragma once

#include <optional>

#include "Tabulon/Marks/PosLeader.h"

namespace tabulon {

struct PosLines {
    PosLeader leader;
    GcDbObjectId branchId;  // a tick or a parallel branch as the model for new ones; without one they are fan lines
};

// The lines of the mark that a block or a main leader belongs to. A branch is looked for only from the block.
std::optional<PosLines> ResolvePosObject(GcDbObjectId id);
// Adds a line for each point that the user gives.
void AddVynToPos(const PosLines& lines);

void addvyn_qn();

}  // namespace tabulon
