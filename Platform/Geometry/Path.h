// A plane polyline of straight and arc segments: the form in which offsets, boundaries and hatch loops are computed.
#pragma once

#include "Platform/Geometry/Segment.h"

struct GcGePath2d {
    struct Vertex {
        GcGePoint2d point;
        double bulge = 0;  // of the segment that starts here
    };

    std::vector<Vertex> vertices;
    bool closed = false;

    // The path of segments that follow one another.
    static GcGePath2d fromSegments(const std::vector<GcGeSegment2d>& segments, bool closed);
    static GcGePath2d polygon(const GcGePoint2dArray& corners);
    static GcGePath2d circle(const GcGePoint2d& center, double radius);

    size_t segmentCount() const;
    GcGeSegment2d segment(size_t index) const;
    // The segments that have a length.
    std::vector<GcGeSegment2d> segments() const;
    // Closed, or open with its last vertex on its first.
    bool isLoop() const;

    double length() const;
    // Positive for a counter-clockwise path. An open path counts as closed by a straight line, here and in `contains`.
    double signedArea() const;
    bool contains(const GcGePoint2d& point) const;
    double distanceTo(const GcGePoint2d& point) const;
    GcGeExtents extents() const;
    // The vertices, with the arcs cut into chords. A closed path does not repeat its first point.
    GcGePoint2dArray flattened(double deviation = 0) const;
    [[nodiscard]] GcGePath2d reversed() const;
};

// The segments, with every run that continues along one line or one circle joined into one segment.
std::vector<GcGeSegment2d> JoinContinuations(const std::vector<GcGeSegment2d>& segments, bool closed);
