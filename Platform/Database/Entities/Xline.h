// A construction line. Having no ends, it has no length and no extents, and so is not a GcDbCurve.
#pragma once

#include "Platform/Database/Entity.h"

struct XlineData {
    GcGePoint3d basePoint;
    GcGeVector3d unitDir = GcGeVector3d::kXAxis;
};

class GcDbXline : public GcDbClass<GcDbXline, GcDbEntity, XlineData> {
public:
    using GcDbClass::GcDbClass;
    GcDbXline(const GcGePoint3d& basePoint, const GcGeVector3d& direction)
        : GcDbClass({basePoint, direction.normal()}) {}
    std::wstring_view dxfName() const override;

    const GcGePoint3d& basePoint() const { return data().basePoint; }
    const GcGeVector3d& unitDir() const { return data().unitDir; }

    std::optional<GcGeExtents> geomExtents() const override { return std::nullopt; }
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    GcGePoint3dArray gripPoints() const override { return {data().basePoint}; }

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
};
