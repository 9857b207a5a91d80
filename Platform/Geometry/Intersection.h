// Where lines, arcs and polyline segments meet. Stretches that overlap have no crossing and give no points.
#pragma once

#include <optional>

#include "Platform/Geometry/Arc.h"
#include "Platform/Geometry/Segment.h"

// Points closer than this are one for intersection, offset and boundaries. It is looser than `kGeTolerance`, which
// is finer than a double can resolve at the coordinates of a site plan in millimetres.
inline constexpr double kMeetTolerance = 1e-6;

// A line without ends.
struct GcGeLine3d {
    GcGePoint3d point;
    GcGeVector3d direction;

    static GcGeLine3d through(const GcGePoint3d& a, const GcGePoint3d& b) { return {a, b - a}; }

    GcGePoint3d closestPointTo(const GcGePoint3d& other) const;
    double distanceTo(const GcGePoint3d& other) const { return other.distanceTo(closestPointTo(other)); }
    // None for parallel lines, for lines that pass each other in space, and when either has no direction.
    std::optional<GcGePoint3d> intersectWith(const GcGeLine3d& other, double tolerance = kMeetTolerance) const;
};

// The points that the whole lines or circles of two segments share.
GcGePoint2dArray IntersectExtended(const GcGeSegment2d& a, const GcGeSegment2d& b, double tolerance = kMeetTolerance);

// The points that two segments share.
GcGePoint2dArray Intersect(const GcGeSegment2d& a, const GcGeSegment2d& b, double tolerance = kMeetTolerance);

// Each segment cut wherever another crosses it or ends on it; `result[i]` holds the pieces of `segments[i]` in order.
std::vector<std::vector<GcGeSegment2d>> SplitAtCrossings(const std::vector<GcGeSegment2d>& segments);
