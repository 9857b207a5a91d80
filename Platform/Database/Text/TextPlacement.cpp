/*
 * Turns a text's direction and normal into axes and angles, splits transformed axes back into
 * baseline, factors, shear and reversals, and finds a default text height.
 */
#include "Platform/Database/Text/TextPlacement.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"

GcGeMatrix3d TextAxes(const GcGePoint3d& origin, const GcGeVector3d& direction, const GcGeVector3d& normal) {
    const GcGeVector3d z = normal.isZeroLength() ? GcGeVector3d::kZAxis : normal.normal();
    // A direction along the normal, or of no length, leaves nothing in the plane; a perpendicular
    // of the normal then serves as baseline.
    const GcGeVector3d inPlane = direction - z * direction.dotProduct(z);
    const GcGeVector3d x = inPlane.isZeroLength() ? z.perpVector() : inPlane.normal();
    return {origin, x, z.crossProduct(x), z};
}

double AngleInPlane(const GcGeVector3d& direction, const GcGeVector3d& normal) {
    return (GcGeMatrix3d::worldToPlane(normal) * direction).angle();
}

GcGeVector3d DirectionInPlane(double angle, const GcGeVector3d& normal) {
    return GcGeMatrix3d::planeToWorld(normal) * GcGeVector3d::polar(angle);
}

TransformedTextAxes::TransformedTextAxes(const GcGeMatrix3d& axes, const GcGeMatrix3d& transform) {
    GcGeVector3d x = transform * axes.xAxis();
    GcGeVector3d y = transform * axes.yAxis();
    // A negative triple product means mirroring. If x turned from (1,0,0) to (-1,0,0), x is
    // flipped back; if only y turned, x stays and y is flipped.
    if (x.crossProduct(y).dotProduct(transform * axes.zAxis()) < 0) {
        reversedX = x.normal().dotProduct(axes.xAxis()) < -kGeTolerance;
        reversedY = !reversedX;
        (reversedX ? x : y) *= -1;
    }
    direction = x.normal();
    const GcGeVector3d area = direction.crossProduct(y);
    normal = area.normal();
    lengthFactor = x.length();
    // As direction is a unit vector, a transformed y of (0.5, 2) over a baseline along X gives
    // height 2 and shear 0.5.
    heightFactor = area.length();
    shear = y.dotProduct(direction);
}

double DefaultTextHeight(const GcDbDatabase& database, GcDbObjectId styleId) {
    const auto* style = Peek<GcDbTextStyleTableRecord>(styleId);
    if (style && style->textSize() > 0) return style->textSize();
    const double current = database.variable(L"TEXTSIZE").asReal();
    return current > 0 ? current : TextStyleData().priorSize;
}
