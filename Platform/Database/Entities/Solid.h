// A filled triangle or quadrilateral. Its last two corners are crossed: the outline runs 0, 1, 3, 2.
#pragma once

#include <array>

#include "Platform/Database/Entity.h"

struct SolidData {
    std::array<GcGePoint3d, 4> corners;  // in the coordinates of the solid's plane, as in the file
    GcGeVector3d normal = GcGeVector3d::kZAxis;
    double thickness = 0;
};

class GcDbSolid : public GcDbClass<GcDbSolid, GcDbEntity, SolidData> {
public:
    using GcDbClass::GcDbClass;
    GcDbSolid(const GcGePoint3d& p0, const GcGePoint3d& p1, const GcGePoint3d& p2, const GcGePoint3d& p3)
        : GcDbClass(SolidData{{p0, p1, p2, p3}}) {}
    GcDbSolid(const GcGePoint3d& p0, const GcGePoint3d& p1, const GcGePoint3d& p2) : GcDbSolid(p0, p1, p2, p2) {}
    std::wstring_view dxfName() const override;

    // In world coordinates; the index is 0 to 3.
    GcGePoint3d pointAt(std::size_t index) const;
    void setPointAt(std::size_t index, const GcGePoint3d& point);

    std::optional<GcGeExtents> geomExtents() const override;
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    GcGePoint3dArray gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
};
