// The shape of a break line: a straight line with one zigzag on it.
#pragma once

#include "Platform/Geometry/Point.h"

namespace options {

// On paper. The letters are those of the dialog's picture.
struct BreakSizes {
    double leg = 0;         // a, along the line from the foot of the zigzag to a peak
    double peakOffset = 0;  // b, along the line from a peak to the middle
    double peakHeight = 0;  // c
    double overshoot = 0;   // d, beyond each end
};

struct BreakLine {
    GcGePoint3d start;
    GcGePoint3d end;
    BreakSizes sizes;
    double scale = 1;

    double HalfZigzag() const { return (sizes.leg + sizes.peakOffset) * scale; }
    bool HasRoomForZigzag() const { return HalfZigzag() <= start.distanceTo(end) / 2; }

    // With the zigzag as near to `wanted` as it gets between the ends. There must be room for it.
    GcGePoint3dArray Vertices(const GcGePoint3d& wanted) const;
};

}  // namespace options
