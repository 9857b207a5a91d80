// Walking through everything that the working drawing holds, inside block definitions too.
#pragma once

#include "Platform/Database/ObjectId.h"

namespace mopc {

// Model space, the layouts and the block definitions, without the external references.
GcDbObjectIdArray OwnBlockIds();

// The entities of a block; each block reference comes after its attributes.
GcDbObjectIdArray EntitiesWithAttributes(GcDbObjectId blockId);

}  // namespace mopc
