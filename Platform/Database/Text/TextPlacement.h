// Where the lines of text entities lie in space.
#pragma once

#include "Platform/Geometry/Matrix.h"

class GcDbDatabase;
class GcDbObjectId;

// The right-handed unit axes of a text at `origin` whose baseline runs along `direction`.
GcGeMatrix3d TextAxes(const GcGePoint3d& origin, const GcGeVector3d& direction, const GcGeVector3d& normal);

// The angle of a direction within the plane of `normal`, and back.
double AngleInPlane(const GcGeVector3d& direction, const GcGeVector3d& normal);
GcGeVector3d DirectionInPlane(double angle, const GcGeVector3d& normal);

// The axes of a text after a transform. They stay right-handed with the normal on the same side, so a mirroring
// reverses one of them: the one that keeps the baseline nearest to its old direction.
struct TransformedTextAxes {
    TransformedTextAxes(const GcGeMatrix3d& axes, const GcGeMatrix3d& transform);
    bool isDegenerate() const { return !(lengthFactor > 0 && heightFactor > 0); }

    GcGeVector3d direction, normal;
    double lengthFactor = 0;
    double heightFactor = 0;  // square to the baseline
    double shear = 0;         // how far a point one unit up has moved along the baseline
    bool reversedX = false;
    bool reversedY = false;
};

// The fixed height of the style, or else the drawing's current text height.
double DefaultTextHeight(const GcDbDatabase& database, GcDbObjectId styleId);
