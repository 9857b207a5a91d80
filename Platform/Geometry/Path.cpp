#include "Platform/Geometry/Path.h"

#include <algorithm>

#include "Platform/Geometry/Intersection.h"

namespace {

// A point exactly on the chord counts as lying a hair to the right of and above where it is. Both questions that
// `contains` asks about a chord get this one answer, so they cannot contradict each other.
bool IsLeftOfChord(const GcGeSegment2d& segment, const GcGePoint2d& point) {
    const GcGeVector2d chord = segment.end - segment.start;
    // Measured from the same end whichever way the chord runs: the two halves of a circle share theirs.
    const bool descends = chord.y < 0 || (chord.y == 0 && chord.x > 0);
    const double side = chord.crossProduct(point - (descends ? segment.start : segment.end));
    return side != 0 ? side > 0 : descends;
}

std::optional<GcGeSegment2d> Joined(const GcGeSegment2d& a, const GcGeSegment2d& b) {
    constexpr double kLongestArc = 1.5 * kPi;  // the bulge grows without bound towards the full turn
    if (a.isArc() != b.isArc()) return std::nullopt;
    if (!a.isArc()) {
        const GcGeSegment2d whole{a.start, b.end};
        return whole.distanceTo(a.end) <= kMeetTolerance / 100 ? std::optional(whole) : std::nullopt;
    }
    const double sweep = a.sweep() + b.sweep();
    if (a.bulge * b.bulge < 0 || std::abs(sweep) > kLongestArc || !a.center().isEqualTo(b.center(), kMeetTolerance))
        return std::nullopt;
    return GcGeSegment2d{a.start, b.end, std::tan(sweep / 4)};
}

}  // namespace

GcGePath2d GcGePath2d::fromSegments(const std::vector<GcGeSegment2d>& segments, bool closed) {
    GcGePath2d path{{}, closed};
    for (const GcGeSegment2d& segment : segments) path.vertices.push_back({segment.start, segment.bulge});
    if (!closed && !segments.empty()) path.vertices.push_back({segments.back().end});
    return path;
}

GcGePath2d GcGePath2d::polygon(const GcGePoint2dArray& corners) {
    GcGePath2d path{{}, true};
    for (const GcGePoint2d& corner : corners) path.vertices.push_back({corner});
    return path;
}

GcGePath2d GcGePath2d::circle(const GcGePoint2d& center, double radius) {
    const GcGeVector2d reach(radius, 0);
    return {{{center + reach, 1}, {center - reach, 1}}, true};
}

size_t GcGePath2d::segmentCount() const {
    return vertices.size() < 2 ? 0 : vertices.size() - (closed ? 0 : 1);
}

GcGeSegment2d GcGePath2d::segment(size_t index) const {
    return {vertices[index].point, vertices[(index + 1) % vertices.size()].point, vertices[index].bulge};
}

std::vector<GcGeSegment2d> GcGePath2d::segments() const {
    std::vector<GcGeSegment2d> result;
    for (size_t i = 0; i < segmentCount(); ++i) {
        const GcGeSegment2d piece = segment(i);
        const double length = piece.length();
        if (length > kMeetTolerance && std::isfinite(length)) result.push_back(piece);
    }
    return result;
}

bool GcGePath2d::isLoop() const {
    return closed || (vertices.size() > 2 && vertices.front().point.isEqualTo(vertices.back().point, kMeetTolerance));
}

double GcGePath2d::length() const {
    double sum = 0;
    for (size_t i = 0; i < segmentCount(); ++i) sum += segment(i).length();
    return sum;
}

double GcGePath2d::signedArea() const {
    double sum = 0;
    for (size_t i = 0; i < segmentCount(); ++i) sum += segment(i).sweptArea(vertices.front().point);
    return sum;
}

bool GcGePath2d::contains(const GcGePoint2d& point) const {
    bool inside = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const GcGeSegment2d piece = segment(i);
        const bool endsAbove = piece.end.y > point.y;
        if ((piece.start.y > point.y) != endsAbove && IsLeftOfChord(piece, point) == endsAbove) inside = !inside;
        // The cap between an arc and its chord is added to the polygon of chords, or cut out of it.
        if (piece.isArc() && i < segmentCount() && IsLeftOfChord(piece, point) == (piece.bulge < 0) &&
            point.distanceTo(piece.center()) < piece.radius())
            inside = !inside;
    }
    return inside;
}

double GcGePath2d::distanceTo(const GcGePoint2d& point) const {
    double least = vertices.empty() ? HUGE_VAL : point.distanceTo(vertices.front().point);
    for (size_t i = 0; i < segmentCount(); ++i) least = std::min(least, segment(i).distanceTo(point));
    return least;
}

GcGeExtents GcGePath2d::extents() const {
    GcGeExtents box;
    if (!vertices.empty()) box.addPoint(GcGePoint3d(vertices.front().point));
    for (size_t i = 0; i < segmentCount(); ++i) box.addExt(segment(i).extents());
    return box;
}

GcGePoint2dArray GcGePath2d::flattened(double deviation) const {
    GcGePoint2dArray points;
    for (size_t i = 0; i < vertices.size(); ++i) {
        points.push_back(vertices[i].point);
        if (i >= segmentCount()) break;
        const GcGeSegment2d piece = segment(i);
        const int chords = piece.chordCount(deviation);
        for (int k = 1; k < chords; ++k) points.push_back(piece.pointAt(static_cast<double>(k) / chords));
    }
    return points;
}

GcGePath2d GcGePath2d::reversed() const {
    std::vector<GcGeSegment2d> backwards;
    for (size_t i = segmentCount(); i-- > 0;) backwards.push_back(segment(i).reversed());
    return fromSegments(backwards, closed);
}

std::vector<GcGeSegment2d> JoinContinuations(const std::vector<GcGeSegment2d>& segments, bool closed) {
    std::vector<GcGeSegment2d> result;
    for (const GcGeSegment2d& segment : segments) {
        if (const auto whole = result.empty() ? std::nullopt : Joined(result.back(), segment))
            result.back() = *whole;
        else
            result.push_back(segment);
    }
    if (const auto whole = closed && result.size() > 2 ? Joined(result.back(), result.front()) : std::nullopt) {
        result.front() = *whole;
        result.pop_back();
    }
    return result;
}
