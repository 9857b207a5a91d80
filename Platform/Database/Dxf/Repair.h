// The steps that turn what has been read into a database that the rest of the program can trust, whatever the file was
// like: every object has an owner, nothing owns or shows itself, and every dimension has its block.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Platform/Database/Object.h"

namespace dxf {

using Warn = std::function<void(std::wstring message)>;

// An object of the OBJECTS section that is not in the database yet, with the ids that its record gave.
struct LooseObject {
    std::unique_ptr<GcDbObject> object;
    GcDbObjectId id;
    GcDbObjectId ownerId;
};

// Puts into the database the objects whose chain of owners leads into it, and drops the others.
void AdoptObjects(GcDbDatabase& database, std::vector<LooseObject> objects, const Warn& warn);

// A layout that has lost its block gets the one that names it.
void RelinkLayouts(GcDbDatabase& database);

// Erases the entities through which a block would show itself, and makes the blocks that dimensions lack. Any other
// block that is used and not among `definedBlocks` stays, empty.
void RepairBlocks(GcDbDatabase& database, const std::unordered_set<GcDbObjectId>& definedBlocks, const Warn& warn);

// The dimension styles of R12 to R14 name their arrows, where later ones refer to blocks.
void ResolveOldArrowNames(GcDbDatabase& database);

// A leader ends on the side of its text where the text lies, whatever the file's flag for it says.
void FindLeaderTextSides(GcDbDatabase& database);

}  // namespace dxf
