// What a transform does to a flat shape that is kept in the coordinates of its own plane.
#pragma once

#include "Platform/Geometry/Matrix.h"

// The normal stays on the side of the plane that the transform takes it to. A shape mirrored on the plan therefore
// still faces up, and its arcs turn the other way instead.
struct PlaneChange {
    PlaneChange(const GcGeMatrix3d& transform, const GcGeVector3d& oldNormal);

    // The plane has collapsed into a line or a point, and nothing else here has a meaning.
    bool isDegenerate = false;
    bool keepsCircles = true;
    bool mirrors = false;
    GcGeVector3d normal;
    // From the old plane's coordinates to the new plane's.
    GcGeMatrix3d matrix;
    // The factor for lengths in the plane; a mean when circles are not kept.
    double scale = 1;
};
