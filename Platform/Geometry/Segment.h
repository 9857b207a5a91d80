// One piece of a plane polyline: straight, or a circular arc given by its bulge (the tangent of a quarter of the
// included angle, positive counter-clockwise). Its parameter runs evenly from 0 at the start to 1 at the end.
#pragma once

#include "Platform/Geometry/Extents.h"
#include "Platform/Geometry/Point.h"

// Into how many chords an arc must be cut to stray from it by no more than `deviation`. With a deviation of 0 the
// chords are as fine as an arc that fills the screen needs.
int ChordCount(double radius, double sweep, double deviation);

struct GcGeSegment2d {
    GcGePoint2d start;
    GcGePoint2d end;
    double bulge = 0;

    bool isArc() const;
    // The included angle, negative for a clockwise arc.
    double sweep() const { return 4 * std::atan(bulge); }
    // Of an arc only.
    GcGePoint2d center() const;
    double radius() const;

    double length() const;
    GcGePoint2d pointAt(double param) const;
    // The unit direction of travel.
    GcGeVector2d tangentAt(double param) const;
    // The parameter of the nearest point of the whole line or circle; outside 0..1 when that is not on the segment.
    double paramOf(const GcGePoint2d& point) const;
    // The parameter of the nearest point of the segment itself.
    double closestParam(const GcGePoint2d& point) const;
    double distanceTo(const GcGePoint2d& point) const;
    // The signed area that a ray from `pole` sweeps as it follows the segment.
    double sweptArea(const GcGePoint2d& pole) const;
    GcGeExtents extents() const;

    [[nodiscard]] GcGeSegment2d reversed() const { return {end, start, -bulge}; }
    // The stretch between two parameters, which may lie outside 0..1.
    [[nodiscard]] GcGeSegment2d slice(double from, double to) const;
    int chordCount(double deviation) const;
};
