// A circle.
#pragma once

#include "Platform/Database/Entities/Curve.h"

struct CircleData {
    // Depends on `normal`: changing the normal alone would move the circle in the world.
    GcGePoint3d center;  // in the coordinates of the circle's plane, as in the file
    double radius = 0;
    GcGeVector3d normal = GcGeVector3d::kZAxis;
    double thickness = 0;
};

class GcDbCircle : public GcDbClass<GcDbCircle, GcDbCurve, CircleData> {
public:
    using GcDbClass::GcDbClass;
    GcDbCircle(const GcGePoint3d& center, double radius, const GcGeVector3d& normal = GcGeVector3d::kZAxis);
    std::wstring_view dxfName() const override;

    GcGePoint3d center() const;
    void setCenter(const GcGePoint3d& center);
    double radius() const { return data().radius; }
    void setRadius(double radius) { edit().radius = radius; }

    std::unique_ptr<GcGeCurve3d> geometry() const override;
    GcGeVector3d normal() const override { return data().normal; }
    // Fixed, so no geometry has to be built to compare the ends.
    bool isClosed() const override { return true; }
    // Gives one circle or none, in place of the polylines of the base.
    EntityList offsetCurves(double distance) const override;
    // Fails with eCannotScaleNonUniformly when the result would not be a circle.
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // Gives an ellipse where transformBy would refuse, and null when that ellipse is too flat.
    std::unique_ptr<GcDbEntity> transformedCopy(const GcGeMatrix3d& matrix) const override;
    // The centre and the four quadrant points.
    GcGePoint3dArray gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

private:
    // The circle in world coordinates.
    GcGeEllipArc3d shape() const;
};
