// An ellipse or an arc of one.
#pragma once

#include "Platform/Database/Entities/Curve.h"

struct EllipseData {
    GcGePoint3d center;
    GcGeVector3d majorAxis = GcGeVector3d::kXAxis;  // from the centre to an end of that axis
    double radiusRatio = 1;
    double startParam = 0;
    double endParam = kTwoPi;
    GcGeVector3d normal = GcGeVector3d::kZAxis;
};

class GcDbEllipse : public GcDbClass<GcDbEllipse, GcDbCurve, EllipseData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;

    // What `matrix` makes of a round entity of this shape, with that entity's properties; null when it is flattened.
    static std::unique_ptr<GcDbEllipse> stretched(const GcDbCurve& source, const GcGeEllipArc3d& shape,
                                                  const GcGeMatrix3d& matrix);

    const GcGePoint3d& center() const { return data().center; }
    const GcGeVector3d& majorAxis() const { return data().majorAxis; }
    GcGeVector3d minorAxis() const;

    std::unique_ptr<GcGeCurve3d> geometry() const override;
    GcGeVector3d normal() const override { return data().normal; }
    bool isClosed() const override { return shape().isClosed(); }
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // The centre, the ends of the major axis and the ends of the minor axis.
    GcGePoint3dArray gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

private:
    GcGeEllipArc3d shape() const;
    ErrorStatus setShape(const GcGeEllipArc3d& arc, const GcGeVector3d& up);
};
