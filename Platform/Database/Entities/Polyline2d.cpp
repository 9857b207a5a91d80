/*
 * Handles a flat polyline whose vertices are separate objects in vertices_, by turning them into a
 * PolylineData with shape() and passing that to the PolylineShape functions. The shape is built
 * anew at each call, so it follows edits made directly to the vertices. Changes go the other way,
 * onto the vertex objects themselves. The plane, the closed flag and the default widths belong to
 * the polyline.
 */
#include "Platform/Database/Entities/Polyline2d.h"

#include "Platform/Database/Entities/PolylineShape.h"
#include "Platform/Database/Entities/VertexList.h"
#include "Platform/Geometry/PlaneChange.h"

namespace {

// Z is left out because the polyline's own elevation gives the height.
PolylineVertex ShapeOf(const Vertex2dData& vertex) {
    return {vertex.position.xy(), vertex.bulge, vertex.startWidth, vertex.endWidth};
}

}  // namespace

// The default widths are set in the base before the body runs, since appendVertex copies them into
// each vertex.
GcDb2dPolyline::GcDb2dPolyline(const GcGePoint3dArray& points, bool closed, double startWidth, double endWidth)
    : GcDbClass({.flags = closed ? Polyline2dData::kClosed : 0,
                 .defaultStartWidth = startWidth,
                 .defaultEndWidth = endWidth}) {
    for (const GcGePoint3d& point : points) appendVertex(point.xy());
}

std::wstring_view GcDb2dPolyline::dxfName() const {
    return L"POLYLINE";
}

void GcDb2dPolyline::appendVertex(const GcGePoint2d& point, double bulge) {
    const Vertex2dData vertex{GcGePoint3d(point), bulge, data().defaultStartWidth, data().defaultEndWidth};
    vertices_.append(*this, std::make_unique<GcDb2dVertex>(vertex));
}

PolylineData GcDb2dPolyline::shape() const {
    // The constant width stays 0, so a vertex whose widths are both 0 gives a thin segment.
    PolylineData polyline{
        .flags = isClosed() ? PolylineData::kClosed : 0, .elevation = elevation(), .normal = normal()};
    for (const auto* vertex : VerticesOnCurve<GcDb2dVertex>(vertices_))
        polyline.vertices.push_back(ShapeOf(vertex->data()));
    return polyline;
}

GcGePoint3dArray GcDb2dPolyline::vertexPoints() const {
    GcGePoint3dArray points;
    // The chain is used because it has already turned plane coordinates and elevation into world
    // points.
    for (const GcGeChain3d::Vertex& vertex : PolylineChain(shape()).vertices) points.push_back(vertex.point);
    return points;
}

ErrorStatus GcDb2dPolyline::setVertexPoint(std::size_t index, const GcGePoint3d& worldPoint) {
    const GcGePoint2d inPlane = (GcGeMatrix3d::worldToPlane(normal()) * worldPoint).xy();
    // The vertex is stored with Z 0: a world point off the plane is projected onto it, and the
    // elevation does not change.
    return MoveVertex<GcDb2dVertex>(*this, index, GcGePoint3d(inPlane));
}

std::unique_ptr<GcGeCurve3d> GcDb2dPolyline::geometry() const {
    return std::make_unique<GcGeChain3d>(PolylineChain(shape()));
}

std::optional<GcGeExtents> GcDb2dPolyline::geomExtents() const {
    return PolylineExtents(shape());
}

ErrorStatus GcDb2dPolyline::transformBy(const GcGeMatrix3d& matrix) {
    const PlaneChange change(matrix, normal());
    // Tested on the whole shape before any vertex is edited, so a refusal cannot leave some
    // vertices moved and others not.
    if (const ErrorStatus status = CheckPolylineChange(shape(), change); status != eOk) return status;
    Polyline2dData& polyline = edit();
    // Goes through the whole list, not just the vertices that shape() picks, and passes over
    // entities of another class.
    vertices_.editEach([&](GcDbEntity& entity) {
        auto* vertex = entity.as<GcDb2dVertex>();
        if (!vertex) return;
        // Reads the old elevation through the reference, so the polyline's own values may change
        // only after this loop.
        const PolylineVertex moved = ChangedVertex(ShapeOf(vertex->data()), polyline.elevation, change);
        vertex->edit() = {GcGePoint3d(moved.point), moved.bulge, moved.startWidth, moved.endWidth,
                          vertex->data().flags};
    });
    // The defaults are scaled too, so a vertex appended later matches the scaled ones.
    polyline.defaultStartWidth *= change.scale;
    polyline.defaultEndWidth *= change.scale;
    polyline.elevation = ChangedElevation(polyline.elevation, change);
    polyline.normal = change.normal;
    return eOk;
}

std::unique_ptr<GcDbEntity> GcDb2dPolyline::transformedCopy(const GcGeMatrix3d& matrix) const {
    auto copy = GcDbCurve::transformedCopy(matrix);
    // The fallback is a lightweight polyline, not a GcDb2dPolyline, so callers cannot count on
    // getting the same class back.
    return copy ? std::move(copy) : StretchedPolyline(*this, shape(), matrix);
}

EntityList GcDb2dPolyline::explode() const {
    return segmentEntities(PolylineChain(shape()));
}

void GcDb2dPolyline::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    // The at() call throws std::out_of_range for a bad index before anything is changed.
    setVertexPoint(index, vertexPoints().at(index) + offset);
}

void GcDb2dPolyline::subWorldDraw(GcGiWorldDraw& draw) const {
    DrawPolyline(draw, shape());
}
