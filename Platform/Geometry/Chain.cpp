#include "Platform/Geometry/Chain.h"

#include <algorithm>

#include "Platform/Geometry/EllipArc.h"
#include "Platform/Geometry/Intersection.h"

namespace {

// A segment of a chain, laid along the X axis of a frame of its own so that plane geometry serves it.
struct Piece {
    Piece(const GcGeChain3d& chain, size_t index)
        : start(chain.vertices[index].point),
          end(chain.vertices[(index + 1) % chain.vertices.size()].point),
          along((end - start).normal()),
          across(chain.normal.crossProduct(along).normal()),
          flat{{}, {start.distanceTo(end), 0}, chain.vertices[index].bulge} {}

    GcGeVector3d toWorld(const GcGeVector2d& v) const { return along * v.x + across * v.y; }
    GcGePoint2d toFlat(const GcGePoint3d& p) const {
        return {(p - start).dotProduct(along), (p - start).dotProduct(across)};
    }
    GcGePoint3d pointAt(double param) const {
        if (param == 1) return end;
        return flat.isArc() ? start + toWorld(flat.pointAt(param).asVector()) : start + (end - start) * param;
    }
    double closestParam(const GcGePoint3d& p) const { return flat.closestParam(toFlat(p)); }
    double distanceTo(const GcGePoint3d& p) const { return p.distanceTo(pointAt(closestParam(p))); }
    GcGeVector3d normal() const { return along.crossProduct(across); }

    GcGePoint3d start;
    GcGePoint3d end;
    GcGeVector3d along;
    GcGeVector3d across;
    GcGeSegment2d flat;
};

// The segment that a parameter falls on, and the fraction of it.
std::pair<size_t, double> Locate(const GcGeChain3d& chain, double param) {
    const double inRange = param > 0 ? std::min(param, chain.endParam()) : 0;
    const size_t index = std::min(static_cast<size_t>(inRange), chain.segmentCount() - 1);
    return {index, inRange - static_cast<double>(index)};
}

// Points where the lines or circles of two pieces may meet; the caller checks that they lie on both.
GcGePoint3dArray Candidates(const Piece& a, const Piece& b) {
    if (!a.flat.isArc() && !b.flat.isArc()) {
        const auto point = GcGeLine3d::through(a.start, a.end).intersectWith(GcGeLine3d::through(b.start, b.end));
        return point ? GcGePoint3dArray{*point} : GcGePoint3dArray{};
    }
    if (!a.flat.isArc()) return Candidates(b, a);
    const double bulge = b.flat.isArc() ? b.flat.bulge * a.normal().dotProduct(b.normal()) : 0;
    GcGePoint3dArray points;
    for (const GcGePoint2d& point : IntersectExtended(a.flat, {a.toFlat(b.start), a.toFlat(b.end), bulge}))
        points.push_back(a.start + a.toWorld(point.asVector()));
    return points;
}

bool IsRound(const GcGeVector3d& x, const GcGeVector3d& y) {
    const double slack = x.lengthSqrd() * 1e-9;
    return slack > 0 && std::abs(x.lengthSqrd() - y.lengthSqrd()) <= slack && std::abs(x.dotProduct(y)) <= slack;
}

}  // namespace

GcGeChain3d::GcGeChain3d(const GcGePoint3dArray& points, bool isClosed) : closed(isClosed) {
    vertices.reserve(points.size());
    for (const GcGePoint3d& point : points) vertices.push_back({point});
}

GcGeChain3d::GcGeChain3d(const GcGePath2d& path, const GcGeVector3d& planeNormal, double elevation)
    : closed(path.closed), normal(planeNormal) {
    const GcGeMatrix3d toWorld = GcGeMatrix3d::planeToWorld(planeNormal);
    vertices.reserve(path.vertices.size());
    for (const auto& vertex : path.vertices)
        vertices.push_back({toWorld * GcGePoint3d(vertex.point, elevation), vertex.bulge});
}

size_t GcGeChain3d::segmentCount() const {
    return vertices.size() < 2 ? 0 : vertices.size() - (closed ? 0 : 1);
}

GcGePoint3dArray GcGeChain3d::flattened(double deviation) const {
    GcGePoint3dArray points;
    for (size_t i = 0; i < vertices.size(); ++i) {
        points.push_back(vertices[i].point);
        if (i >= segmentCount() || vertices[i].bulge == 0) continue;
        const Piece piece(*this, i);
        const int chords = piece.flat.chordCount(deviation);
        for (int k = 1; k < chords; ++k) points.push_back(piece.pointAt(static_cast<double>(k) / chords));
    }
    return points;
}

GcGePath2d GcGeChain3d::toPath(const GcGeMatrix3d& transform) const {
    const GcGeMatrix3d plane = transform * GcGeMatrix3d::planeToWorld(normal);
    const GcGeVector2d x = plane.xAxis().xy();
    const GcGeVector2d y = plane.yAxis().xy();
    GcGePath2d path{{}, closed};
    if (IsRound(GcGeVector3d(x), GcGeVector3d(y))) {
        const double sense = x.crossProduct(y) > 0 ? 1 : -1;
        for (const Vertex& vertex : vertices)
            path.vertices.push_back({(transform * vertex.point).xy(), vertex.bulge * sense});
    } else {
        for (const GcGePoint3d& point : flattened()) path.vertices.push_back({(transform * point).xy()});
    }
    return path;
}

GcGePoint3dArray GcGeChain3d::intersectWith(const GcGeChain3d& other) const {
    std::vector<Piece> theirs;
    for (size_t i = 0; i < other.segmentCount(); ++i) theirs.emplace_back(other, i);
    GcGePoint3dArray points;
    const auto isKnown = [&](const GcGePoint3d& point) {
        return std::ranges::any_of(points, [&](const GcGePoint3d& p) { return p.isEqualTo(point, kMeetTolerance); });
    };
    for (size_t i = 0; i < segmentCount(); ++i) {
        const Piece mine(*this, i);
        const auto firstNew = std::ssize(points);
        for (const Piece& their : theirs) {
            for (const GcGePoint3d& point : Candidates(mine, their)) {
                if (mine.distanceTo(point) > kMeetTolerance || their.distanceTo(point) > kMeetTolerance) continue;
                if (isKnown(point)) continue;
                // A curve that ends on this one meets it exactly at its end, free of rounding.
                points.push_back(point.isEqualTo(their.end, kMeetTolerance)     ? their.end
                                 : point.isEqualTo(their.start, kMeetTolerance) ? their.start
                                                                                : point);
            }
        }
        std::ranges::sort(points.begin() + firstNew, points.end(), {},
                          [&](const GcGePoint3d& point) { return mine.closestParam(point); });
    }
    return points;
}

GcGePoint3d GcGeChain3d::pointAt(double param) const {
    if (segmentCount() == 0) return vertices.empty() ? GcGePoint3d() : vertices.front().point;
    const auto [index, fraction] = Locate(*this, param);
    return Piece(*this, index).pointAt(fraction);
}

GcGeVector3d GcGeChain3d::derivativeAt(double param) const {
    if (segmentCount() == 0) return {};
    const auto [index, fraction] = Locate(*this, param);
    const Piece piece(*this, index);
    return piece.toWorld(piece.flat.tangentAt(fraction)) * piece.flat.length();
}

double GcGeChain3d::distAt(double param) const {
    if (segmentCount() == 0) return 0;
    const auto [index, fraction] = Locate(*this, param);
    double distance = 0;
    for (size_t i = 0; i < index; ++i) distance += Piece(*this, i).flat.length();
    return distance + Piece(*this, index).flat.length() * fraction;
}

double GcGeChain3d::closestParam(const GcGePoint3d& point) const {
    double best = 0;
    double least = HUGE_VAL;
    for (size_t i = 0; i < segmentCount(); ++i) {
        const Piece piece(*this, i);
        const double distance = piece.distanceTo(point);
        // A segment of no length has no direction to offer, and its point belongs to a neighbour as well.
        if (piece.start == piece.end || distance >= least - kGeTolerance) continue;
        least = distance;
        best = static_cast<double>(i) + piece.closestParam(point);
    }
    return best;
}

double GcGeChain3d::area() const {
    GcGeVector3d sum;
    for (size_t i = 0; i < segmentCount(); ++i) {
        const Piece piece(*this, i);
        const GcGePoint3d& pole = vertices.front().point;
        sum += (piece.start - pole).crossProduct(piece.end - pole) / 2 + piece.normal() * piece.flat.sweptArea({});
    }
    return sum.length();
}

GcGeExtents GcGeChain3d::extents() const {
    GcGeExtents box;
    for (size_t i = 0; i < vertices.size(); ++i) {
        box.addPoint(vertices[i].point);
        if (const auto arc = arcAt(i)) box.addExt(arc->extents());
    }
    return box;
}

std::optional<GcGeEllipArc3d> GcGeChain3d::arcAt(size_t index) const {
    if (index >= segmentCount() || vertices[index].bulge == 0) return std::nullopt;
    const Piece piece(*this, index);
    if (!piece.flat.isArc()) return std::nullopt;
    const GcGeVector2d toStart = -piece.flat.center().asVector();
    const GcGeVector2d ahead = piece.flat.bulge > 0 ? toStart.perpVector() : -toStart.perpVector();
    return GcGeEllipArc3d(piece.start - piece.toWorld(toStart), piece.toWorld(toStart), piece.toWorld(ahead), 0,
                          std::abs(piece.flat.sweep()));
}

std::vector<double> GcGeChain3d::sampleParams() const {
    std::vector<double> params;
    for (size_t i = 0; i <= segmentCount(); ++i) params.push_back(static_cast<double>(i));
    return params;
}

bool KeepsCircles(const GcGeMatrix3d& transform, const GcGeVector3d& normal) {
    const GcGeMatrix3d plane = transform * GcGeMatrix3d::planeToWorld(normal);
    return IsRound(plane.xAxis(), plane.yAxis());
}
