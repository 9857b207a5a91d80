/*
 * Gives a point its DXF name, a box of zero size at its position, its transform and its dot. A
 * transform moves the position and takes the new normal from PlaneChange.
 */
#include "Platform/Database/Entities/Point.h"

#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Geometry/PlaneChange.h"

std::wstring_view GcDbPoint::dxfName() const {
    return L"POINT";
}

std::optional<GcGeExtents> GcDbPoint::geomExtents() const {
    return GcGeExtents(position(), position());
}

ErrorStatus GcDbPoint::transformBy(const GcGeMatrix3d& matrix) {
    PointData& point = edit();
    point.position = matrix * point.position;
    point.normal = PlaneChange(matrix, point.normal).normal;
    return eOk;
}

void GcDbPoint::subWorldDraw(GcGiWorldDraw& draw) const {
    draw.point(position());
}
