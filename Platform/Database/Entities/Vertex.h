// The vertices of the 2D and the 3D polyline. They draw nothing themselves.
#pragma once

#include "Platform/Database/Entity.h"

// A vertex with kVertexOfSplineFrame steers a smoothed polyline but does not lie on it.
enum VertexFlag { kVertexOfSplineFrame = 16, kVertexIn3d = 32 };

// The bulge and the widths are those of the segment that starts at the vertex.
struct Vertex2dData {
    GcGePoint3d position;  // in the coordinates of the polyline's plane; its elevation stands in for the Z
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
    int flags = 0;
};

class GcDb2dVertex : public GcDbClass<GcDb2dVertex, GcDbEntity, Vertex2dData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;

    // In the plane's coordinates; GcDb2dPolyline::vertexPoints and setVertexPoint work in world coordinates.
    const GcGePoint3d& position() const { return data().position; }
    void setPosition(const GcGePoint3d& position) { edit().position = position; }

    // A vertex cannot leave its plane, and so is transformed only with its polyline.
    ErrorStatus transformBy(const GcGeMatrix3d&) override { return eNotApplicable; }

protected:
    void subWorldDraw(GcGiWorldDraw&) const override {}
};

struct Vertex3dData {
    GcGePoint3d position;
    int flags = kVertexIn3d;
};

class GcDb3dPolylineVertex : public GcDbClass<GcDb3dPolylineVertex, GcDbEntity, Vertex3dData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;

    const GcGePoint3d& position() const { return data().position; }
    void setPosition(const GcGePoint3d& position) { edit().position = position; }

    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;

protected:
    void subWorldDraw(GcGiWorldDraw&) const override {}
};
