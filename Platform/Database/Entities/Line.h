// A straight line between two points.
#pragma once

#include "Platform/Database/Entities/Curve.h"

struct LineData {
    GcGePoint3d start;
    GcGePoint3d end;
    // offsetCurves takes its sides from this, so flipping it swaps them.
    GcGeVector3d normal = GcGeVector3d::kZAxis;
    double thickness = 0;
};

class GcDbLine : public GcDbClass<GcDbLine, GcDbCurve, LineData> {
public:
    using GcDbClass::GcDbClass;
    // The normal and the thickness keep their defaults, so a line made this way offsets parallel
    // to the XY plane.
    GcDbLine(const GcGePoint3d& start, const GcGePoint3d& end) : GcDbClass({start, end}) {}
    std::wstring_view dxfName() const override;

    void setStartPoint(const GcGePoint3d& point) { edit().start = point; }
    void setEndPoint(const GcGePoint3d& point) { edit().end = point; }

    std::unique_ptr<GcGeCurve3d> geometry() const override;
    GcGeVector3d normal() const override { return data().normal; }
    bool isClosed() const override { return false; }
    // One line at most; the list is empty when the ends coincide or the line runs along its
    // normal.
    EntityList offsetCurves(double distance) const override;
    std::optional<GcGeExtents> geomExtents() const override;
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // The start, the end and the middle.
    GcGePoint3dArray gripPoints() const override;
    // The index follows the order of gripPoints.
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
};
