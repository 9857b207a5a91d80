// The old flat polyline, whose vertices are objects of their own.
#pragma once

#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Vertex.h"
#include "Platform/Database/SubEntityList.h"

struct PolylineData;

struct Polyline2dData {
    enum Flag { kClosed = 1, kCurveFit = 2, kSplineFit = 4, kContinuousLinetype = 128 };

    int flags = 0;
    int curveType = 0;
    double elevation = 0;
    // What a vertex gets that is added, or read from a file, without widths.
    double defaultStartWidth = 0;
    double defaultEndWidth = 0;
    double thickness = 0;
    GcGeVector3d normal = GcGeVector3d::kZAxis;
};

class GcDb2dPolyline : public GcDbClass<GcDb2dPolyline, GcDbCurve, Polyline2dData> {
public:
    using GcDbClass::GcDbClass;
    // At elevation 0: the Z of the points is ignored.
    explicit GcDb2dPolyline(const GcGePoint3dArray& points, bool closed = false, double startWidth = 0,
                            double endWidth = 0);
    std::wstring_view dxfName() const override;

    // The point is in the coordinates of the polyline's plane.
    void appendVertex(const GcGePoint2d& point, double bulge = 0);
    // Each opens as a GcDb2dVertex. Empty while the polyline is outside a database.
    GcDbObjectIdArray vertexIds() const { return vertices_.ids(); }
    // The vertices in world coordinates.
    GcGePoint3dArray vertexPoints() const;
    ErrorStatus setVertexPoint(std::size_t index, const GcGePoint3d& worldPoint);

    bool isClosed() const override { return (data().flags & Polyline2dData::kClosed) != 0; }
    double elevation() const { return data().elevation; }
    GcGeVector3d normal() const override { return data().normal; }

    std::unique_ptr<GcGeCurve3d> geometry() const override;
    std::optional<GcGeExtents> geomExtents() const override;
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    std::unique_ptr<GcDbEntity> transformedCopy(const GcGeMatrix3d& matrix) const override;
    EntityList explode() const override;
    GcGePoint3dArray gripPoints() const override { return vertexPoints(); }
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;
    SubEntityList* subEntityList() override { return &vertices_; }

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;

private:
    // The same shape in the form of the lightweight polyline.
    PolylineData shape() const;

    SubEntityList vertices_;
};
