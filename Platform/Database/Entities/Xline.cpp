/*
 * Transforms a construction line and draws it through two points one unit apart.
 */
#include "Platform/Database/Entities/Xline.h"

#include "Platform/Database/Graphics/WorldDraw.h"

std::wstring_view GcDbXline::dxfName() const {
    return L"XLINE";
}

ErrorStatus GcDbXline::transformBy(const GcGeMatrix3d& matrix) {
    const GcGeVector3d direction = matrix * unitDir();
    // A matrix that flattens the direction to nothing leaves the line unchanged.
    if (direction.isZeroLength()) return eDegenerateGeometry;
    edit() = {matrix * basePoint(), direction.normal()};
    return eOk;
}

void GcDbXline::subWorldDraw(GcGiWorldDraw& draw) const {
    draw.xline(basePoint(), basePoint() + unitDir());
}
