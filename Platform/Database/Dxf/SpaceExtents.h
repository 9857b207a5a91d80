// The extents of what a space holds, as the header of a file gives them to other programs, which zoom by them.
#pragma once

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Extents.h"

class GcDbDatabase;

namespace dxf {

// In world coordinates; empty when the space holds nothing that has a size. A block reference counts as the box of
// its block, measured once for all its references and put in each one's place (the box round that box's corners,
// which fits tightly unless the reference turns the block), and as its attributes.
GcGeExtents SpaceExtents(GcDbObjectId spaceId);

}  // namespace dxf
