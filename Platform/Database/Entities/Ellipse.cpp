/*
 * Keeps an ellipse as a centre, a major axis, a ratio and two parameters, and works out the minor
 * axis when needed. Transforms, stretched copies and drags of the axis ends build a new arc and
 * pass it to setShape, which brings it to the stored form or refuses it.
 */
#include "Platform/Database/Entities/Ellipse.h"

#include "Platform/Geometry/Arc.h"
#include "Platform/Geometry/PlaneChange.h"

namespace {

// The flattest ellipse that a drawing file may hold.
constexpr double kLeastRatio = 1e-6;

}  // namespace

std::wstring_view GcDbEllipse::dxfName() const {
    return L"ELLIPSE";
}

std::unique_ptr<GcDbEllipse> GcDbEllipse::stretched(const GcDbCurve& source, const GcGeEllipArc3d& shape,
                                                    const GcGeMatrix3d& matrix) {
    auto ellipse = std::make_unique<GcDbEllipse>();
    // Null tells the caller that the result is too flat to be an ellipse.
    if (ellipse->setShape(shape.transformedBy(matrix), PlaneChange(matrix, source.normal()).normal) != eOk)
        return nullptr;
    ellipse->setPropertiesFrom(source);
    return ellipse;
}

GcGeVector3d GcDbEllipse::minorAxis() const {
    // A major axis (10,0,0) with ratio 0.5 and normal Z gives (0,5,0).
    return normal().normal().crossProduct(majorAxis()) * data().radiusRatio;
}

GcGeEllipArc3d GcDbEllipse::shape() const {
    return {center(), majorAxis(), minorAxis(), data().startParam, SweepBetween(data().startParam, data().endParam)};
}

ErrorStatus GcDbEllipse::setShape(const GcGeEllipArc3d& arc, const GcGeVector3d& up) {
    // Turned to run counter-clockwise about `up`, because minorAxis takes its direction from the
    // normal. A transform can leave the axes oblique, hence the principal ones.
    const GcGeEllipArc3d axial = (arc.normal().dotProduct(up) < 0 ? arc.reversed() : arc).onPrincipalAxes();
    const double major = axial.xAxis().length();
    const double minor = axial.yAxis().length();
    // Written as a negation so that NaN fails too; the ellipse is still unchanged here.
    if (!(minor > major * kLeastRatio)) return eDegenerateGeometry;
    // Normalizing both ends of a full ellipse could make them coincide and lose the sweep.
    const double start = axial.isClosed() ? 0 : NormalizeAngle(axial.startParam());
    const double end = axial.isClosed() ? kTwoPi : NormalizeAngle(axial.endParam());
    // Rounding may push the ratio of a circle just above 1.
    edit() = {axial.center(), axial.xAxis(), std::min(1.0, minor / major), start, end, up};
    return eOk;
}

std::unique_ptr<GcGeCurve3d> GcDbEllipse::geometry() const {
    return std::make_unique<GcGeEllipArc3d>(shape());
}

ErrorStatus GcDbEllipse::transformBy(const GcGeMatrix3d& matrix) {
    return setShape(shape().transformedBy(matrix), PlaneChange(matrix, normal()).normal);
}

GcGePoint3dArray GcDbEllipse::gripPoints() const {
    return {center(), center() + majorAxis(), center() - majorAxis(), center() + minorAxis(), center() - minorAxis()};
}

void GcDbEllipse::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    constexpr std::size_t kFirstMinorGrip = 3;
    if (index == 0) {
        edit().center += offset;
        return;
    }
    const double reach = (gripPoints().at(index) + offset).distanceTo(center());
    const GcGeEllipArc3d old = shape();
    // Only the length of the dragged axis changes, not its direction: an end at distance 10 pulled
    // straight out by 2 gives 12.
    const GcGeVector3d major = index < kFirstMinorGrip ? old.xAxis().normal() * reach : old.xAxis();
    const GcGeVector3d minor = index < kFirstMinorGrip ? old.yAxis() : old.yAxis().normal() * reach;
    setShape({center(), major, minor, old.startParam(), old.sweep()}, normal());
}
