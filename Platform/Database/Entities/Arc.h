// A circular arc. It runs counter-clockwise about its normal, from the start angle to the end angle.
#pragma once

#include "Platform/Database/Entities/Curve.h"

struct ArcData {
    GcGePoint3d center;  // in the coordinates of the arc's plane, as in the file
    double radius = 0;
    double startAngle = 0;  // radians
    double endAngle = 0;
    GcGeVector3d normal = GcGeVector3d::kZAxis;
    double thickness = 0;
};

class GcDbArc : public GcDbClass<GcDbArc, GcDbCurve, ArcData> {
public:
    using GcDbClass::GcDbClass;
    GcDbArc(const GcGePoint3d& center, double radius, double startAngle, double endAngle,
            const GcGeVector3d& normal = GcGeVector3d::kZAxis);
    // The points of a circular arc, with the normal on the side of `up`; that may turn the direction of travel round.
    GcDbArc(const GcGeEllipArc3d& circularArc, const GcGeVector3d& up);
    std::wstring_view dxfName() const override;

    GcGePoint3d center() const;
    double radius() const { return data().radius; }
    double startAngle() const { return data().startAngle; }
    double endAngle() const { return data().endAngle; }

    std::unique_ptr<GcGeCurve3d> geometry() const override;
    GcGeVector3d normal() const override { return data().normal; }
    EntityList offsetCurves(double distance) const override;
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    std::unique_ptr<GcDbEntity> transformedCopy(const GcGeMatrix3d& matrix) const override;
    // The start, the middle, the end and the centre.
    GcGePoint3dArray gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

private:
    GcGeEllipArc3d shape() const;
    void setShape(const GcGeEllipArc3d& circularArc, const GcGeVector3d& up);
};
