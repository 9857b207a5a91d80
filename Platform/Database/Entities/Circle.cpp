/*
 * Stores a circle's centre in the coordinates of its own plane but takes and gives it in world
 * coordinates, converting at each crossing. The grips, the geometry and the stretched copies start
 * from one world-space arc that is built on demand. A transform in place must leave a circle,
 * while a transformed copy may become an ellipse.
 */
#include "Platform/Database/Entities/Circle.h"

#include "Platform/Database/Entities/Ellipse.h"
#include "Platform/Geometry/PlaneChange.h"

GcDbCircle::GcDbCircle(const GcGePoint3d& center, double radius, const GcGeVector3d& normal)
    : GcDbClass({GcGeMatrix3d::worldToPlane(normal) * center, radius, normal.normal()}) {}

std::wstring_view GcDbCircle::dxfName() const {
    return L"CIRCLE";
}

GcGePoint3d GcDbCircle::center() const {
    return GcGeMatrix3d::planeToWorld(normal()) * data().center;
}

void GcDbCircle::setCenter(const GcGePoint3d& center) {
    edit().center = GcGeMatrix3d::worldToPlane(normal()) * center;
}

GcGeEllipArc3d GcDbCircle::shape() const {
    return GcGeEllipArc3d::circular(center(), normal(), radius());
}

std::unique_ptr<GcGeCurve3d> GcDbCircle::geometry() const {
    return std::make_unique<GcGeEllipArc3d>(shape());
}

EntityList GcDbCircle::offsetCurves(double distance) const {
    EntityList curves;
    // A positive distance grows the circle: radius 5 with distance -2 gives radius 3, with -5 it
    // gives nothing.
    if (radius() + distance <= kGeTolerance) return curves;
    curves.push_back(std::make_unique<GcDbCircle>(center(), radius() + distance, normal()));
    curves.back()->setPropertiesFrom(*this);
    return curves;
}

ErrorStatus GcDbCircle::transformBy(const GcGeMatrix3d& matrix) {
    const PlaneChange change(matrix, normal());
    // Refused before edit(), so a failed transform leaves the circle untouched.
    if (!change.keepsCircles) return eCannotScaleNonUniformly;
    CircleData& circle = edit();
    circle.center = change.matrix * circle.center;
    circle.radius *= change.scale;
    circle.normal = change.normal;
    return eOk;
}

std::unique_ptr<GcDbEntity> GcDbCircle::transformedCopy(const GcGeMatrix3d& matrix) const {
    if (KeepsCircles(matrix, normal())) return GcDbCurve::transformedCopy(matrix);
    return GcDbEllipse::stretched(*this, shape(), matrix);
}

GcGePoint3dArray GcDbCircle::gripPoints() const {
    const GcGeEllipArc3d circle = shape();
    const GcGePoint3d& middle = circle.center();
    return {middle, middle + circle.xAxis(), middle + circle.yAxis(), middle - circle.xAxis(), middle - circle.yAxis()};
}

void GcDbCircle::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    // at() throws for an index above 4.
    const GcGePoint3d moved = gripPoints().at(index) + offset;
    if (index == 0)
        setCenter(moved);
    else if (moved != center())
        setRadius(moved.distanceTo(center()));
}
