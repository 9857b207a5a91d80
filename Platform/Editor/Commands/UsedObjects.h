// What a purge must leave alone.
#pragma once

#include <unordered_set>

#include "Platform/Database/ObjectId.h"

namespace commands {

// The standard records, and whatever a header variable or a living object refers to, be it in codes that we do not
// understand. Merely being owned is no use.
std::unordered_set<GcDbObjectId> UsedObjects(const GcDbDatabase& database);

}  // namespace commands
