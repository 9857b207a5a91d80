// The lightweight polyline: a flat chain of straight and arc segments, each with its widths.
#pragma once

#include "Platform/Database/Entities/Curve.h"

// The bulge and the widths are those of the segment that starts at the vertex.
struct PolylineVertex {
    GcGePoint2d point;  // in the coordinates of the polyline's plane
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
};

struct PolylineData {
    enum Flag { kClosed = 1, kContinuousLinetype = 128 };

    std::vector<PolylineVertex> vertices;
    int flags = 0;
    double constantWidth = 0;  // of the segments that have no widths of their own
    double elevation = 0;
    double thickness = 0;
    GcGeVector3d normal = GcGeVector3d::kZAxis;
};

class GcDbPolyline : public GcDbClass<GcDbPolyline, GcDbCurve, PolylineData> {
public:
    using GcDbClass::GcDbClass;
    explicit GcDbPolyline(const GcGePath2d& path);
    std::wstring_view dxfName() const override;

    std::size_t numVerts() const { return data().vertices.size(); }
    // The getters throw std::out_of_range for an index past the last vertex.
    const PolylineVertex& vertexAt(std::size_t index) const { return data().vertices.at(index); }
    double bulgeAt(std::size_t index) const { return vertexAt(index).bulge; }
    // In world coordinates.
    GcGePoint3d pointAt(std::size_t index) const;
    // A world point in the coordinates of the polyline's plane, which the setters take.
    GcGePoint2d toPlane(const GcGePoint3d& worldPoint) const;

    // A negative width stands for the polyline's constant width.
    void appendVertex(const GcGePoint2d& point, double bulge = 0, double startWidth = -1, double endWidth = -1);
    ErrorStatus addVertexAt(std::size_t index, const GcGePoint2d& point, double bulge = 0, double startWidth = -1,
                            double endWidth = -1);
    ErrorStatus removeVertexAt(std::size_t index);
    ErrorStatus setPointAt(std::size_t index, const GcGePoint2d& point);
    ErrorStatus setBulgeAt(std::size_t index, double bulge);
    ErrorStatus setWidthsAt(std::size_t index, double startWidth, double endWidth);
    // Gives every segment this width.
    void setConstantWidth(double width);

    bool isClosed() const override { return (data().flags & PolylineData::kClosed) != 0; }
    void setClosed(bool closed);
    double elevation() const { return data().elevation; }
    void setElevation(double elevation) { edit().elevation = elevation; }
    GcGeVector3d normal() const override { return data().normal; }

    std::unique_ptr<GcGeCurve3d> geometry() const override;
    EntityList offsetCurves(double distance) const override;
    std::optional<GcGeExtents> geomExtents() const override;
    // Only a polyline without arcs can be stretched unevenly; a stretched copy has chords in their place.
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    std::unique_ptr<GcDbEntity> transformedCopy(const GcGeMatrix3d& matrix) const override;
    EntityList explode() const override;
    // The vertices.
    GcGePoint3dArray gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
};
