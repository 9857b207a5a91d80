/*
 * Stores four corners in plane coordinates and converts them to and from world coordinates through
 * the normal in pointAt and setPointAt. Extents, grips and drawing all go through pointAt.
 */
#include "Platform/Database/Entities/Solid.h"

#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Geometry/PlaneChange.h"

std::wstring_view GcDbSolid::dxfName() const {
    return L"SOLID";
}

GcGePoint3d GcDbSolid::pointAt(std::size_t index) const {
    return GcGeMatrix3d::planeToWorld(data().normal) * data().corners.at(index);
}

void GcDbSolid::setPointAt(std::size_t index, const GcGePoint3d& point) {
    // The full point is kept, with its height in plane coordinates. An index above 3 throws
    // std::out_of_range.
    edit().corners.at(index) = GcGeMatrix3d::worldToPlane(data().normal) * point;
}

std::optional<GcGeExtents> GcDbSolid::geomExtents() const {
    GcGeExtents box;
    for (const GcGePoint3d& corner : gripPoints()) box.addPoint(corner);
    return box;
}

ErrorStatus GcDbSolid::transformBy(const GcGeMatrix3d& matrix) {
    const PlaneChange change(matrix, data().normal);
    // Returns before edit(), so a solid that would collapse keeps its corners and normal.
    if (change.isDegenerate) return eDegenerateGeometry;
    SolidData& solid = edit();
    for (GcGePoint3d& corner : solid.corners) corner = change.matrix * corner;
    solid.normal = change.normal;
    return eOk;
}

GcGePoint3dArray GcDbSolid::gripPoints() const {
    return {pointAt(0), pointAt(1), pointAt(2), pointAt(3)};
}

// Corners that coincide move together, so a triangle stays one.
void GcDbSolid::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    // Read once before the loop, because the corner itself moves during it. In a triangle, moving
    // corner 2 must still find corner 3 at the old place.
    const GcGePoint3d grip = pointAt(index);
    for (std::size_t i = 0; i < data().corners.size(); ++i)
        if (pointAt(i) == grip) setPointAt(i, grip + offset);
}

void GcDbSolid::subWorldDraw(GcGiWorldDraw& draw) const {
    // Taking the corners in stored order would make the sides of a quadrilateral cross.
    draw.filledPolygon({pointAt(0), pointAt(1), pointAt(3), pointAt(2)});
}
