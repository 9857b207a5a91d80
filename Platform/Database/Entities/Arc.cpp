/*
 * Implements the circular arc, which keeps its centre in the coordinates of its own plane and its
 * angles counter-clockwise about its normal. For geometry the data go out through shape() as a
 * curve in world coordinates, and a transformed curve comes back through setShape, which restores
 * that form. Pulling a grip on the arc writes the data directly instead, working in the plane.
 */
#include "Platform/Database/Entities/Arc.h"

#include "Platform/Database/Entities/Ellipse.h"
#include "Platform/Geometry/Arc.h"
#include "Platform/Geometry/PlaneChange.h"

namespace {

// The order in which gripPoints lists them; moveGripPoint uses these as indices into that list.
enum Grip : std::size_t { kStartGrip, kMiddleGrip, kEndGrip, kCenterGrip };

}  // namespace

GcDbArc::GcDbArc(const GcGePoint3d& center, double radius, double startAngle, double endAngle,
                 const GcGeVector3d& normal)
    : GcDbClass({GcGeMatrix3d::worldToPlane(normal) * center, radius, NormalizeAngle(startAngle),
                 NormalizeAngle(endAngle), normal.normal()}) {}

GcDbArc::GcDbArc(const GcGeEllipArc3d& circularArc, const GcGeVector3d& up) {
    setShape(circularArc, up);
}

std::wstring_view GcDbArc::dxfName() const {
    return L"ARC";
}

GcGePoint3d GcDbArc::center() const {
    return GcGeMatrix3d::planeToWorld(normal()) * data().center;
}

GcGeEllipArc3d GcDbArc::shape() const {
    return GcGeEllipArc3d::circular(center(), normal(), radius(), startAngle(), SweepBetween(startAngle(), endAngle()));
}

void GcDbArc::setShape(const GcGeEllipArc3d& circularArc, const GcGeVector3d& up) {
    GcGeEllipArc3d flat = circularArc.transformedBy(GcGeMatrix3d::worldToPlane(up));
    // A curve that runs clockwise seen from `up` is reversed, because the data have no place for a
    // direction.
    if (flat.normal().z < 0) flat = flat.reversed();
    ArcData& arc = edit();
    arc.center = flat.center();
    arc.radius = flat.xAxis().length();
    // The parameter counts from the curve's own X axis: with that axis at 90 degrees, a start
    // parameter of 0 and a sweep of 180, the arc is stored from 90 to 270.
    arc.startAngle = NormalizeAngle(flat.xAxis().angle() + flat.startParam());
    arc.endAngle = NormalizeAngle(arc.startAngle + flat.sweep());
    arc.normal = up;
}

std::unique_ptr<GcGeCurve3d> GcDbArc::geometry() const {
    return std::make_unique<GcGeEllipArc3d>(shape());
}

EntityList GcDbArc::offsetCurves(double distance) const {
    EntityList curves;
    // An inward offset may use up the whole radius: with radius 5, -3 gives an arc of radius 2 and
    // -5 gives an empty list.
    if (radius() + distance <= kGeTolerance) return curves;
    curves.push_back(std::make_unique<GcDbArc>(center(), radius() + distance, startAngle(), endAngle(), normal()));
    curves.back()->setPropertiesFrom(*this);
    return curves;
}

ErrorStatus GcDbArc::transformBy(const GcGeMatrix3d& matrix) {
    const PlaneChange change(matrix, normal());
    // Tested before anything is edited, so a refused arc stays as it was. For such a matrix
    // transformedCopy makes an ellipse.
    if (!change.keepsCircles) return eCannotScaleNonUniformly;
    setShape(shape().transformedBy(matrix), change.normal);
    return eOk;
}

std::unique_ptr<GcDbEntity> GcDbArc::transformedCopy(const GcGeMatrix3d& matrix) const {
    if (KeepsCircles(matrix, normal())) return GcDbCurve::transformedCopy(matrix);
    return GcDbEllipse::stretched(*this, shape(), matrix);
}

GcGePoint3dArray GcDbArc::gripPoints() const {
    const GcGeEllipArc3d arc = shape();
    return {arc.pointAt(arc.startParam()), arc.pointAt(arc.startParam() + arc.sweep() / 2), arc.pointAt(arc.endParam()),
            arc.center()};
}

void GcDbArc::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    if (index >= kCenterGrip) {
        GcDbCurve::moveGripPoint(index, offset);
        return;
    }
    GcGePoint3dArray grips = gripPoints();
    grips[index] += offset;
    const auto flat = [&](Grip grip) { return (GcGeMatrix3d::worldToPlane(normal()) * grips[grip]).xy(); };
    const auto bent = GcGeCircArc2d::through(flat(kStartGrip), flat(kMiddleGrip), flat(kEndGrip));
    // Three points on a line have no circle through them, and the arc then stays as it is.
    if (!bent) return;
    ArcData& arc = edit();
    // The new circle was found in two dimensions, so the height of the plane is kept from the old
    // centre.
    arc.center = GcGePoint3d(bent->center, arc.center.z);
    arc.radius = bent->radius;
    // A clockwise circle from 90 to 0 degrees is stored as 0 to 90.
    arc.startAngle = bent->isClockWise() ? bent->endAngle() : bent->startAngle;
    arc.endAngle = bent->isClockWise() ? bent->startAngle : bent->endAngle();
}
