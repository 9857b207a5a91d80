// A polyline of straight segments in space, whose vertices are objects of their own.
#pragma once

#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Vertex.h"
#include "Platform/Database/SubEntityList.h"

struct Polyline3dData {
    enum Flag { kClosed = 1, kSplineFit = 4, kIn3d = 8 };

    int flags = kIn3d;
    int curveType = 0;
};

class GcDb3dPolyline : public GcDbClass<GcDb3dPolyline, GcDbCurve, Polyline3dData> {
public:
    using GcDbClass::GcDbClass;
    explicit GcDb3dPolyline(const GcGePoint3dArray& points, bool closed = false);
    std::wstring_view dxfName() const override;

    void appendVertex(const GcGePoint3d& point);
    // Each opens as a GcDb3dPolylineVertex. Empty while the polyline is outside a database.
    GcDbObjectIdArray vertexIds() const { return vertices_.ids(); }
    GcGePoint3dArray vertexPoints() const;

    bool isClosed() const override { return (data().flags & Polyline3dData::kClosed) != 0; }

    std::unique_ptr<GcGeCurve3d> geometry() const override;
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    EntityList explode() const override;
    GcGePoint3dArray gripPoints() const override { return vertexPoints(); }
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;
    SubEntityList* subEntityList() override { return &vertices_; }

private:
    SubEntityList vertices_;
};
