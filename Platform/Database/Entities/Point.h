// A point entity, drawn as a dot.
#pragma once

#include "Platform/Database/Entity.h"

struct PointData {
    GcGePoint3d position;
    GcGeVector3d normal = GcGeVector3d::kZAxis;
    double thickness = 0;
};

class GcDbPoint : public GcDbClass<GcDbPoint, GcDbEntity, PointData> {
public:
    using GcDbClass::GcDbClass;
    // Only the position is given, so the normal starts as the Z axis and the thickness as 0.
    explicit GcDbPoint(const GcGePoint3d& position) : GcDbClass(PointData{position}) {}
    std::wstring_view dxfName() const override;

    // In world coordinates: transformBy and the drawing use it directly, with no conversion
    // through the normal.
    const GcGePoint3d& position() const { return data().position; }
    void setPosition(const GcGePoint3d& position) { edit().position = position; }

    std::optional<GcGeExtents> geomExtents() const override;
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    GcGePoint3dArray gripPoints() const override { return {data().position}; }

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
};
