/*
 * Keeps a straight segment as two end points and a normal, and answers drawing, extents, grips,
 * offsetting and transforming straight from them.
 */
#include "Platform/Database/Entities/Line.h"

#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Geometry/PlaneChange.h"

std::wstring_view GcDbLine::dxfName() const {
    return L"LINE";
}

std::unique_ptr<GcGeCurve3d> GcDbLine::geometry() const {
    return std::make_unique<GcGeChain3d>(GcGePoint3dArray{data().start, data().end});
}

EntityList GcDbLine::offsetCurves(double distance) const {
    // Points to the right of the way from start to end, with the normal facing the viewer: from
    // (0,0) to (10,0) a distance of 2 gives y = -2, and a negative one goes left.
    const GcGeVector3d right = (data().end - data().start).crossProduct(data().normal).normal();
    EntityList curves;
    if (right.isZeroLength()) return curves;
    auto line = std::make_unique<GcDbLine>(data());
    line->transformBy(GcGeMatrix3d::translation(right * distance));
    line->setPropertiesFrom(*this);
    curves.push_back(std::move(line));
    return curves;
}

std::optional<GcGeExtents> GcDbLine::geomExtents() const {
    return GcGeExtents(data().start, data().end);
}

ErrorStatus GcDbLine::transformBy(const GcGeMatrix3d& matrix) {
    LineData& line = edit();
    line.start = matrix * line.start;
    line.end = matrix * line.end;
    line.normal = PlaneChange(matrix, line.normal).normal;
    return eOk;
}

GcGePoint3dArray GcDbLine::gripPoints() const {
    return {data().start, data().end, Midpoint(data().start, data().end)};
}

void GcDbLine::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    // Index 0 moves the start, 1 the end, and 2 passes both tests, so the whole line shifts.
    if (index != 1) edit().start += offset;
    if (index != 0) edit().end += offset;
}

void GcDbLine::subWorldDraw(GcGiWorldDraw& draw) const {
    draw.line(data().start, data().end);
}
