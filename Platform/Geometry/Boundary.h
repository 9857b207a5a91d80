// Closed boundaries in a heap of curves, and the areas they hold. The curves may cross, overlap and overshoot.
#pragma once

#include "Platform/Geometry/Path.h"

// The region round `inner` that the curves enclose: its outer loop first, then the islands in it.
// Empty when the point is not enclosed.
std::vector<GcGePath2d> FindBoundary(const std::vector<GcGePath2d>& curves, const GcGePoint2d& inner);

// The loops that chosen curves make: each closed curve, and the outline of whatever the open ones enclose together.
std::vector<GcGePath2d> FindLoops(const std::vector<GcGePath2d>& curves);

// The area of the points that lie within an odd number of the loops, as a hatch fills it.
double EvenOddArea(const std::vector<GcGePath2d>& loops);
