// A polyline in space. Its arc segments lie in planes at right angles to `normal`, about which their bulges turn.
// The parameter is the index of a vertex, with fractions running evenly along the segment that follows it.
#pragma once

#include <optional>

#include "Platform/Geometry/EllipArc.h"
#include "Platform/Geometry/Matrix.h"
#include "Platform/Geometry/Path.h"

class GcGeChain3d : public GcGeCurve3d {
public:
    struct Vertex {
        GcGePoint3d point;
        double bulge = 0;
    };

    GcGeChain3d() = default;
    // Straight segments through the points.
    explicit GcGeChain3d(const GcGePoint3dArray& points, bool isClosed = false);
    // A path given in the own coordinates of a plane.
    GcGeChain3d(const GcGePath2d& path, const GcGeVector3d& planeNormal, double elevation);

    size_t segmentCount() const;
    // The segment as an arc that runs the same way; none when it is straight.
    std::optional<GcGeEllipArc3d> arcAt(size_t index) const;
    // The vertices, with the arcs cut into chords. A closed chain does not repeat its first point.
    GcGePoint3dArray flattened(double deviation = 0) const;
    // The chain as seen on the XY plane after `transform`. Arcs that would not stay circular become chords.
    GcGePath2d toPath(const GcGeMatrix3d& transform = {}) const;
    // The points shared with another chain, in order along this one.
    GcGePoint3dArray intersectWith(const GcGeChain3d& other) const;

    double startParam() const override { return 0; }
    double endParam() const override { return static_cast<double>(segmentCount()); }
    GcGePoint3d pointAt(double param) const override;
    GcGeVector3d derivativeAt(double param) const override;
    GcGeChain3d toChain(double) const override { return *this; }
    double distAt(double param) const override;
    double closestParam(const GcGePoint3d& point) const override;
    double area() const override;
    GcGeExtents extents() const override;

    std::vector<Vertex> vertices;
    bool closed = false;
    GcGeVector3d normal = GcGeVector3d::kZAxis;

protected:
    std::vector<double> sampleParams() const override;
};

// Whether the transform takes circles of the plane with this normal to circles.
bool KeepsCircles(const GcGeMatrix3d& transform, const GcGeVector3d& normal);
