/*
 * Finds crossings by treating segments as endless lines or full circles first and then keeping the
 * points that lie on both. IntersectExtended picks the solver by the kinds of the two segments,
 * and Intersect filters its answer by distance. SplitAtCrossings runs Intersect on pairs whose
 * boxes overlap, gathers cut parameters for each segment, and lets CutAt turn them into pieces
 * once every pair has been seen. The 3D line functions stand apart from that path.
 */
#include "Platform/Geometry/Intersection.h"

#include <algorithm>
#include <numeric>

namespace {

GcGePoint2dArray LineMeetsLine(const GcGeSegment2d& a, const GcGeSegment2d& b) {
    const GcGeVector2d u = a.end - a.start;
    const GcGeVector2d v = b.end - b.start;
    const double turn = u.crossProduct(v);
    // The cross product is both lengths times the sine of the angle, so this bounds the angle
    // whatever the lengths. A segment of no length gives 0 <= 0 and leaves before the division.
    if (std::abs(turn) <= kGeTolerance * u.length() * v.length()) return {};
    // For a from (0,0) to (4,0) and b from (1,-1) to (1,1), turn is 8 and the other product 2, so
    // the point lies 2/8 along a, at (1,0).
    return {a.start + u * ((b.start - a.start).crossProduct(v) / turn)};
}

GcGePoint2dArray LineMeetsCircle(const GcGePoint2d& point, const GcGeVector2d& direction, const GcGePoint2d& center,
                                 double radius, double tolerance) {
    if (direction.isZeroLength()) return {};
    const GcGeVector2d unit = direction.normal();
    const GcGePoint2d foot = point + unit * (center - point).dotProduct(unit);
    const double distance = foot.distanceTo(center);
    if (distance > radius + tolerance) return {};
    // Within the tolerance the line counts as a tangent and gives one point instead of two nearly
    // equal ones. Past this line the root below has a positive argument.
    if (distance >= radius - tolerance) return {foot};
    // The factored form keeps more digits than a difference of squares when the two are close.
    // Radius 5 and distance 3 give sqrt(2 * 8) = 4.
    const GcGeVector2d halfChord = unit * std::sqrt((radius - distance) * (radius + distance));
    return {foot - halfChord, foot + halfChord};
}

GcGePoint2dArray CircleMeetsCircle(const GcGeSegment2d& a, const GcGeSegment2d& b, double tolerance) {
    const GcGePoint2d center = a.center();
    const GcGeVector2d between = b.center() - center;
    const double distance = between.length();
    const double r1 = a.radius();
    const double r2 = b.radius();
    // Positive when the circles are apart or one lies inside the other, near zero when they touch,
    // negative when they cross. Radii 5 and 3 give 2 at distance 10, 1 at distance 1 and -2 at
    // distance 6.
    const double gap = std::max(distance - (r1 + r2), std::abs(r1 - r2) - distance);
    if (distance <= tolerance || gap > tolerance) return {};
    const GcGeVector2d unit = between / distance;
    const double along = (distance * distance + r1 * r1 - r2 * r2) / (2 * distance);
    // The touching point lies away from the other centre when a is the smaller circle inside b:
    // radii 1 and 3 at distance 2 give along = -1.
    if (gap >= -tolerance) return {center + unit * std::copysign(r1, along)};
    const GcGePoint2d foot = center + unit * along;
    const GcGeVector2d halfChord = unit.perpVector() * std::sqrt(std::max(0.0, r1 * r1 - along * along));
    return {foot - halfChord, foot + halfChord};
}

// Notes the places of `segment` where `other` ends on it or crosses it.
void AddCuts(const GcGeSegment2d& segment, const GcGeSegment2d& other, const GcGePoint2dArray& crossings,
             std::vector<double>& cuts) {
    // Overlapping stretches yield no crossings, so the ends of the other segment are tested as
    // well. The same place may be noted twice; CutAt passes over the repeat.
    for (const GcGePoint2d& point : crossings) cuts.push_back(segment.closestParam(point));
    for (const GcGePoint2d& point : {other.start, other.end})
        if (segment.distanceTo(point) <= kMeetTolerance) cuts.push_back(segment.closestParam(point));
}

std::vector<GcGeSegment2d> CutAt(const GcGeSegment2d& segment, std::vector<double> cuts) {
    std::ranges::sort(cuts);
    const double length = segment.length();
    std::vector<GcGeSegment2d> pieces;
    double from = 0;
    for (const double cut : cuts) {
        // Parameters are scaled to lengths, so no piece shorter than the tolerance is split off at
        // either end or between cuts. For length 10, the cuts 0, 0.5, 0.5 and 1 leave just two
        // pieces.
        if ((cut - from) * length <= kMeetTolerance || (1 - cut) * length <= kMeetTolerance) continue;
        pieces.push_back(segment.slice(from, cut));
        from = cut;
    }
    pieces.push_back(segment.slice(from, 1));
    return pieces;
}

}  // namespace

GcGePoint3d GcGeLine3d::closestPointTo(const GcGePoint3d& other) const {
    const GcGeVector3d unit = direction.normal();
    return point + unit * (other - point).dotProduct(unit);
}

std::optional<GcGePoint3d> GcGeLine3d::intersectWith(const GcGeLine3d& other, double tolerance) const {
    if (direction.isZeroLength() || other.direction.isZeroLength() || direction.isParallelTo(other.direction))
        return std::nullopt;
    const GcGeVector3d across = direction.crossProduct(other.direction);
    const GcGeVector3d between = other.point - point;
    // The projection on the common perpendicular is the shortest distance between the lines.
    if (std::abs(between.dotProduct(across.normal())) > tolerance) return std::nullopt;
    // The point is on this line, so it may be up to the tolerance away from the other.
    return point + direction * (between.crossProduct(other.direction).dotProduct(across) / across.lengthSqrd());
}

GcGePoint2dArray IntersectExtended(const GcGeSegment2d& a, const GcGeSegment2d& b, double tolerance) {
    if (a.isArc() && b.isArc()) return CircleMeetsCircle(a, b, tolerance);
    if (a.isArc()) return LineMeetsCircle(b.start, b.end - b.start, a.center(), a.radius(), tolerance);
    if (b.isArc()) return LineMeetsCircle(a.start, a.end - a.start, b.center(), b.radius(), tolerance);
    return LineMeetsLine(a, b);
}

GcGePoint2dArray Intersect(const GcGeSegment2d& a, const GcGeSegment2d& b, double tolerance) {
    GcGePoint2dArray points = IntersectExtended(a, b, tolerance);
    // The test is negated so that a point with a NaN distance is dropped too.
    std::erase_if(points, [&](const GcGePoint2d& point) {
        return !(a.distanceTo(point) <= tolerance && b.distanceTo(point) <= tolerance);
    });
    return points;
}

std::vector<std::vector<GcGeSegment2d>> SplitAtCrossings(const std::vector<GcGeSegment2d>& segments) {
    std::vector<GcGeExtents> boxes;
    for (const GcGeSegment2d& segment : segments) boxes.push_back(segment.extents().expandedBy(kMeetTolerance));
    std::vector<size_t> leftToRight(segments.size());
    std::iota(leftToRight.begin(), leftToRight.end(), 0);
    std::ranges::sort(leftToRight, {}, [&](size_t i) { return boxes[i].minPoint().x; });

    std::vector<std::vector<double>> cuts(segments.size());
    for (auto first = leftToRight.begin(); first != leftToRight.end(); ++first) {
        const size_t i = *first;
        for (auto second = first + 1; second != leftToRight.end(); ++second) {
            const size_t j = *second;
            // The boxes are sorted by their left side, so none of the later ones can reach this
            // one either.
            if (boxes[j].minPoint().x > boxes[i].maxPoint().x) break;
            if (!boxes[i].overlaps(boxes[j])) continue;
            const GcGePoint2dArray crossings = Intersect(segments[i], segments[j]);
            AddCuts(segments[i], segments[j], crossings, cuts[i]);
            AddCuts(segments[j], segments[i], crossings, cuts[j]);
        }
    }

    std::vector<std::vector<GcGeSegment2d>> pieces;
    for (size_t i = 0; i < segments.size(); ++i) pieces.push_back(CutAt(segments[i], std::move(cuts[i])));
    return pieces;
}
