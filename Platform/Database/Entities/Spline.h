// A spline. Its control points decide its shape; a file may give only the points it runs through.
#pragma once

#include "Platform/Database/Entities/Curve.h"
#include "Platform/Geometry/Nurbs.h"

struct SplineData {
    enum Flag { kClosed = 1, kPeriodic = 2, kRational = 4, kPlanar = 8 };

    int flags = 0;
    int degree = 3;
    std::vector<double> knots;
    std::vector<double> weights;  // none, or one for each control point
    GcGePoint3dArray controlPoints;
    GcGePoint3dArray fitPoints;
    GcGeVector3d startTangent;  // zero when not given
    GcGeVector3d endTangent;
    GcGeVector3d normal = GcGeVector3d::kZAxis;

    GcGeNurbCurve3d curve() const;
    void transformBy(const GcGeMatrix3d& matrix);
};

class GcDbSpline : public GcDbClass<GcDbSpline, GcDbCurve, SplineData> {
public:
    using GcDbClass::GcDbClass;
    // The smooth curve through the points.
    explicit GcDbSpline(GcGePoint3dArray fitPoints);
    std::wstring_view dxfName() const override;

    std::unique_ptr<GcGeCurve3d> geometry() const override;
    GcGeVector3d normal() const override;
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // The fit points, or the control points when there are none.
    GcGePoint3dArray gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

private:
    void refit();
};
