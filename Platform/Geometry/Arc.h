// A circular arc of the plane, given by its centre and angles.
#pragma once

#include <optional>

#include "Platform/Geometry/Point.h"

struct GcGeCircArc2d {
    GcGePoint2d center;
    double radius = 0;
    double startAngle = 0;
    // The included angle, negative for a clockwise arc; by default the whole circle.
    double sweep = kTwoPi;

    // The arc from `start` over `middle` to `end`; none when the three lie on one line.
    static std::optional<GcGeCircArc2d> through(const GcGePoint2d& start, const GcGePoint2d& middle,
                                                const GcGePoint2d& end);

    bool isClockWise() const { return sweep < 0; }
    double endAngle() const { return NormalizeAngle(startAngle + sweep); }
    // The bulge of a polyline segment with this shape.
    double bulge() const { return std::tan(sweep / 4); }
};

// The counter-clockwise turn from one angle to another, in (0, 2 pi]: equal angles mean the full turn.
double SweepBetween(double startAngle, double endAngle);
