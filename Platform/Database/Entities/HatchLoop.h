// One boundary loop of a hatch, in the coordinates of the hatch's plane and in the form the file gives it: a polyline
// or a chain of edges.
#pragma once

#include <variant>

#include "Platform/Database/Entities/Spline.h"

struct HatchLineEdge {
    GcGePoint2d start;
    GcGePoint2d end;
};

// Angles are radians. Those of a clockwise edge count clockwise, as in the file.
struct HatchArcEdge {
    GcGePoint2d center;
    double radius = 0;
    double startAngle = 0;
    double endAngle = kTwoPi;
    bool counterClockwise = true;
};

// The angles are true angles from the major axis, not the ellipse's parameters.
struct HatchEllipseEdge {
    GcGePoint2d center;
    GcGeVector2d majorAxis;
    double radiusRatio = 1;
    double startAngle = 0;
    double endAngle = kTwoPi;
    bool counterClockwise = true;
};

// A spline edge is a SplineData whose Z is 0.
using HatchEdge = std::variant<HatchLineEdge, HatchArcEdge, HatchEllipseEdge, SplineData>;

struct HatchLoop {
    enum Flag { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextBox = 8, kOutermost = 16 };

    int flags = kDefault;
    GcGePath2d polyline;           // with kPolyline
    std::vector<HatchEdge> edges;  // without
    GcDbObjectIdArray sourceIds;   // the curves that an associative hatch follows

    bool isExternal() const { return (flags & kExternal) != 0; }
    // The closed outline, whichever form the loop has.
    GcGePath2d path() const;
    // Makes it a polyline loop.
    void setPath(GcGePath2d outline);
    // The transform takes the old plane's coordinates to the new plane's.
    void transformBy(const GcGeMatrix3d& matrix);
};
