// The ends of dimension lines and leaders.
#pragma once

#include "Platform/Database/Entity.h"

// The block scaled to `size`, or without one a filled arrow of that length. `direction` is the angle it points in.
std::unique_ptr<GcDbEntity> MakeArrowhead(const GcGePoint3d& tip, double direction, double size, GcDbObjectId blockId);

// Whether the block is one of the standard ticks and dots, which sit on a line's end instead of pointing at it.
bool IsTickBlock(GcDbObjectId blockId);
