/*
 * Handles a polyline of straight segments whose vertex objects hold world points, so no plane or
 * elevation is involved. Geometry and explode() build a chain from vertexPoints() and the closed
 * flag at each call, while edits go to the vertex objects.
 */
#include "Platform/Database/Entities/Polyline3d.h"

#include "Platform/Database/Entities/VertexList.h"

GcDb3dPolyline::GcDb3dPolyline(const GcGePoint3dArray& points, bool closed) {
    // Added with OR to keep the kIn3d default: 8 becomes 9.
    if (closed) edit().flags |= Polyline3dData::kClosed;
    for (const GcGePoint3d& point : points) appendVertex(point);
}

std::wstring_view GcDb3dPolyline::dxfName() const {
    return L"POLYLINE";
}

void GcDb3dPolyline::appendVertex(const GcGePoint3d& point) {
    vertices_.append(*this, std::make_unique<GcDb3dPolylineVertex>(Vertex3dData{point}));
}

GcGePoint3dArray GcDb3dPolyline::vertexPoints() const {
    GcGePoint3dArray points;
    for (const auto* vertex : VerticesOnCurve<GcDb3dPolylineVertex>(vertices_)) points.push_back(vertex->position());
    return points;
}

std::unique_ptr<GcGeCurve3d> GcDb3dPolyline::geometry() const {
    return std::make_unique<GcGeChain3d>(vertexPoints(), isClosed());
}

ErrorStatus GcDb3dPolyline::transformBy(const GcGeMatrix3d& matrix) {
    // The polyline's own data does not change, so edit() is not called here and write access is
    // asserted by hand.
    assertWriteEnabled();
    vertices_.editEach([&](GcDbEntity& vertex) { vertex.transformBy(matrix); });
    return eOk;
}

EntityList GcDb3dPolyline::explode() const {
    return segmentEntities(GcGeChain3d(vertexPoints(), isClosed()));
}

void GcDb3dPolyline::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    // A bad index throws in at() before any vertex is moved.
    MoveVertex<GcDb3dPolylineVertex>(*this, index, vertexPoints().at(index) + offset);
}
