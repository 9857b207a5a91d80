// The path that runs beside another at a fixed distance.
#pragma once

#include "Platform/Geometry/Path.h"

// Offsets to the right of the direction of travel for a positive distance, to the left for a negative one. Corners
// stay sharp. Whatever would come closer to the path than the distance is cut away, so the result may be several
// paths (the longest first) or none. An open path whose ends coincide is treated as closed.
std::vector<GcGePath2d> OffsetPath(const GcGePath2d& path, double distance);
