// Finding and moving the vertices that lie on a 2D or 3D polyline, among all that it owns.
#pragma once

#include "Platform/Database/Entities/Vertex.h"
#include "Platform/Database/SubEntityList.h"

template <class Vertex>
std::vector<const Vertex*> VerticesOnCurve(const SubEntityList& list) {
    std::vector<const Vertex*> vertices;
    for (const GcDbEntity* entity : list.entities())
        if (const auto* vertex = entity->as<Vertex>(); vertex && (vertex->data().flags & kVertexOfSplineFrame) == 0)
            vertices.push_back(vertex);
    return vertices;
}

template <class Vertex>
ErrorStatus MoveVertex(GcDbEntity& polyline, std::size_t index, const GcGePoint3d& position) {
    SubEntityList& list = *polyline.subEntityList();
    const std::vector<const Vertex*> vertices = VerticesOnCurve<Vertex>(list);
    if (index >= vertices.size()) return eInvalidIndex;
    // What watches the polyline must hear of the change too.
    polyline.assertWriteEnabled();
    list.editEach([&](GcDbEntity& entity) {
        if (&entity == vertices[index]) entity.as<Vertex>()->setPosition(position);
    });
    return eOk;
}
