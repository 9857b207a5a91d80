/*
 * Edits, transforms and draws a flat polyline whose vertices lie in the plane given by a normal
 * and an elevation. The setters check the index before they call edit(), so a refused call changes
 * nothing. Chain, extents, drawing and the arithmetic of a transform come from the PolylineShape
 * functions, which work on the plain PolylineData. Widths are kept in two ways, one constant or a
 * pair per vertex, and the width setters keep the two from mixing.
 */
#include "Platform/Database/Entities/Polyline.h"

#include <algorithm>
#include <utility>

#include "Platform/Database/Entities/PolylineShape.h"
#include "Platform/Geometry/PlaneChange.h"

// The vertices are added without widths, so they stay at 0 and the constant width, also 0,
// applies.
GcDbPolyline::GcDbPolyline(const GcGePath2d& path) {
    for (const GcGePath2d::Vertex& vertex : path.vertices) appendVertex(vertex.point, vertex.bulge);
    setClosed(path.closed);
}

std::wstring_view GcDbPolyline::dxfName() const {
    return L"LWPOLYLINE";
}

GcGePoint3d GcDbPolyline::pointAt(std::size_t index) const {
    return GcGeMatrix3d::planeToWorld(normal()) * GcGePoint3d(vertexAt(index).point, elevation());
}

// Drops the height above the plane, so a point off the plane is projected onto it along the
// normal.
GcGePoint2d GcDbPolyline::toPlane(const GcGePoint3d& worldPoint) const {
    return (GcGeMatrix3d::worldToPlane(normal()) * worldPoint).xy();
}

void GcDbPolyline::appendVertex(const GcGePoint2d& point, double bulge, double startWidth, double endWidth) {
    addVertexAt(numVerts(), point, bulge, startWidth, endWidth);
}

ErrorStatus GcDbPolyline::addVertexAt(std::size_t index, const GcGePoint2d& point, double bulge, double startWidth,
                                      double endWidth) {
    // An index equal to numVerts() is allowed and appends.
    if (index > numVerts()) return eInvalidIndex;
    auto& vertices = edit().vertices;
    vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(index), {point, bulge});
    // With both widths negative the new vertex keeps 0 and 0, which means the constant width.
    // Otherwise setWidthsAt runs after the insertion, because it needs the index to exist.
    return startWidth < 0 && endWidth < 0 ? eOk : setWidthsAt(index, startWidth, endWidth);
}

ErrorStatus GcDbPolyline::removeVertexAt(std::size_t index) {
    if (index >= numVerts()) return eInvalidIndex;
    // The last vertex stays, so removal never leaves the polyline empty.
    if (numVerts() == 1) return eDegenerateGeometry;
    auto& vertices = edit().vertices;
    vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(index));
    return eOk;
}

ErrorStatus GcDbPolyline::setPointAt(std::size_t index, const GcGePoint2d& point) {
    if (index >= numVerts()) return eInvalidIndex;
    edit().vertices[index].point = point;
    return eOk;
}

ErrorStatus GcDbPolyline::setBulgeAt(std::size_t index, double bulge) {
    if (index >= numVerts()) return eInvalidIndex;
    if (!std::isfinite(bulge)) return eInvalidInput;
    edit().vertices[index].bulge = bulge;
    return eOk;
}

ErrorStatus GcDbPolyline::setWidthsAt(std::size_t index, double startWidth, double endWidth) {
    if (index >= numVerts()) return eInvalidIndex;
    PolylineData& polyline = edit();
    // Other programs let a constant width win over those of the vertices, so it is handed down to them.
    const double constant = std::exchange(polyline.constantWidth, 0);
    // Example: with a constant width of 2, a call with -1 and 5 gives 2 to every vertex without
    // widths, then 2 and 5 to this one. The constant is 0 from then on.
    if (constant > 0) {
        for (PolylineVertex& vertex : polyline.vertices)
            if (vertex.startWidth == 0 && vertex.endWidth == 0) vertex.startWidth = vertex.endWidth = constant;
    }
    polyline.vertices[index].startWidth = startWidth < 0 ? constant : startWidth;
    polyline.vertices[index].endWidth = endWidth < 0 ? constant : endWidth;
    return eOk;
}

void GcDbPolyline::setConstantWidth(double width) {
    PolylineData& polyline = edit();
    polyline.constantWidth = std::max(width, 0.0);
    // Vertex widths win over the constant when the bands are built, so they must go for the new
    // width to show.
    for (PolylineVertex& vertex : polyline.vertices) vertex.startWidth = vertex.endWidth = 0;
}

void GcDbPolyline::setClosed(bool closed) {
    // Clears the closed bit before setting it again, so the other flags survive: 128 becomes 129
    // when closed and 128 again when opened.
    edit().flags = (data().flags & ~PolylineData::kClosed) | (closed ? PolylineData::kClosed : 0);
}

std::unique_ptr<GcGeCurve3d> GcDbPolyline::geometry() const {
    return std::make_unique<GcGeChain3d>(PolylineChain(data()));
}

EntityList GcDbPolyline::offsetCurves(double distance) const {
    EntityList curves = GcDbCurve::offsetCurves(distance);
    // The cast is not checked, so the base class must return lightweight polylines here. They get
    // the constant width alone, as setConstantWidth clears the widths of their vertices.
    for (const auto& curve : curves) curve->as<GcDbPolyline>()->setConstantWidth(data().constantWidth);
    return curves;
}

std::optional<GcGeExtents> GcDbPolyline::geomExtents() const {
    return PolylineExtents(data());
}

ErrorStatus GcDbPolyline::transformBy(const GcGeMatrix3d& matrix) {
    const PlaneChange change(matrix, normal());
    // Checked before edit(), so a polyline that cannot take the matrix is left untouched.
    if (const ErrorStatus status = CheckPolylineChange(data(), change); status != eOk) return status;
    PolylineData& polyline = edit();
    // The vertices need the old elevation to be placed in space, so this loop must run before the
    // elevation is replaced.
    for (PolylineVertex& vertex : polyline.vertices) vertex = ChangedVertex(vertex, polyline.elevation, change);
    polyline.constantWidth *= change.scale;
    polyline.elevation = ChangedElevation(polyline.elevation, change);
    polyline.normal = change.normal;
    return eOk;
}

std::unique_ptr<GcDbEntity> GcDbPolyline::transformedCopy(const GcGeMatrix3d& matrix) const {
    auto copy = GcDbCurve::transformedCopy(matrix);
    // When the plain copy fails, as it can for arcs under uneven scaling, the copy is rebuilt from
    // chords.
    return copy ? std::move(copy) : StretchedPolyline(*this, data(), matrix);
}

EntityList GcDbPolyline::explode() const {
    // The chain holds only the centre line, so the widths do not reach the pieces.
    return segmentEntities(PolylineChain(data()));
}

GcGePoint3dArray GcDbPolyline::gripPoints() const {
    GcGePoint3dArray grips;
    for (std::size_t i = 0; i < numVerts(); ++i) grips.push_back(pointAt(i));
    return grips;
}

void GcDbPolyline::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    // The part of the offset along the normal is lost in toPlane, so a grip moves within the plane
    // and the elevation stays.
    setPointAt(index, toPlane(pointAt(index) + offset));
}

void GcDbPolyline::subWorldDraw(GcGiWorldDraw& draw) const {
    DrawPolyline(draw, data());
}
