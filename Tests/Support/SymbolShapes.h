// Comparing the vertices of a drawn symbol with a list worked out by hand.
#pragma once

#include "Platform/Database/Entities/Polyline.h"
#include "Tests/Support/GeometryMatchers.h"

inline GcGePoint3dArray VerticesOf(const GcDbPolyline& polyline) {
    GcGePoint3dArray points;
    for (size_t i = 0; i < polyline.numVerts(); ++i) points.push_back(polyline.pointAt(i));
    return points;
}

inline auto RunsThrough(const GcGePoint3dArray& points) {
    std::vector<testing::Matcher<GcGePoint3d>> vertices;
    for (const GcGePoint3d& point : points) vertices.push_back(IsAt(point.x, point.y));
    return testing::ElementsAreArray(vertices);
}
