/*
 * Keeps a spline as control points, as fit points or as both, and builds the curve from the
 * control points whenever there are any. refit() derives them from the fit points, and must run
 * after a fit point is changed or the curve keeps its old form.
 */
#include "Platform/Database/Entities/Spline.h"

#include "Platform/Geometry/PlaneChange.h"

GcGeNurbCurve3d SplineData::curve() const {
    if (!controlPoints.empty()) return {degree, controlPoints, knots, weights};
    // A closed curve needs at least 3 fit points; with fewer, the curve is run through them as an
    // open one.
    if ((flags & kClosed) == 0 || fitPoints.size() < 3)
        return GcGeNurbCurve3d::through(fitPoints, startTangent, endTangent);

    GcGePoint3dArray round = fitPoints;
    // The first point is repeated at the end unless it is there already: A, B, C becomes A, B, C,
    // A.
    if (round.back() != round.front()) round.push_back(fitPoints.front());
    // Without a start tangent, the direction at the seam runs from the point before it to the
    // point after it, here from C to B. Using it at both ends makes the curve close smoothly.
    const GcGeVector3d tangent = startTangent.isZeroLength() ? round[1] - round[round.size() - 2] : startTangent;
    return GcGeNurbCurve3d::through(std::move(round), tangent, tangent);
}

void SplineData::transformBy(const GcGeMatrix3d& matrix) {
    // Control and fit points get the same matrix, so they stay in step and no refit is needed.
    for (GcGePoint3d& point : controlPoints) point = matrix * point;
    for (GcGePoint3d& point : fitPoints) point = matrix * point;
    startTangent = (matrix * startTangent).normal();
    endTangent = (matrix * endTangent).normal();
    if (!normal.isZeroLength()) normal = PlaneChange(matrix, normal).normal;
}

GcDbSpline::GcDbSpline(GcGePoint3dArray fitPoints) : GcDbClass({.fitPoints = std::move(fitPoints)}) {
    refit();
}

std::wstring_view GcDbSpline::dxfName() const {
    return L"SPLINE";
}

void GcDbSpline::refit() {
    SplineData& spline = edit();
    // Must come first: curve() would otherwise return the old control points and ignore the fit
    // points.
    spline.controlPoints.clear();
    const GcGeNurbCurve3d curve = spline.curve();
    // The new curve is stored without weights, so it is no longer marked rational; the closed flag
    // stays.
    spline.flags &= ~(SplineData::kRational | SplineData::kPeriodic);
    spline.degree = curve.degree();
    spline.controlPoints = curve.controlPoints();
    spline.knots = curve.knots();
    spline.weights.clear();
}

std::unique_ptr<GcGeCurve3d> GcDbSpline::geometry() const {
    return std::make_unique<GcGeNurbCurve3d>(data().curve());
}

// A spline that is not flat is stored with a zero normal.
GcGeVector3d GcDbSpline::normal() const {
    return data().normal.isZeroLength() ? GcGeVector3d::kZAxis : data().normal;
}

ErrorStatus GcDbSpline::transformBy(const GcGeMatrix3d& matrix) {
    edit().transformBy(matrix);
    return eOk;
}

GcGePoint3dArray GcDbSpline::gripPoints() const {
    // moveGripPoint makes the same choice, so that an index means the same point in both.
    return data().fitPoints.empty() ? data().controlPoints : data().fitPoints;
}

void GcDbSpline::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    if (data().fitPoints.empty()) {
        edit().controlPoints.at(index) += offset;
        return;
    }
    edit().fitPoints.at(index) += offset;
    refit();
}
