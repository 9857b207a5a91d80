// Dynamic position blocks that stand for bars spread over an area: their texts follow their sizes.
#pragma once

#include "Platform/Database/ObjectId.h"

namespace tabulon {

// Works out the length, the count and the total length of the bars and writes them into the attributes, except those
// that show fields. False, with nothing written, for a block without a width.
bool UpdatePosFromBlockParams(GcDbObjectId id);

}  // namespace tabulon
