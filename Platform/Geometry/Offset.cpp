// Every segment is shifted and neighbours are joined into one raw path, which may cross itself. That path is cut at
// its crossings, the stretches that come too close to the original are dropped, and the rest is stitched together.
#include "Platform/Geometry/Offset.h"

#include <algorithm>

#include "Platform/Geometry/Intersection.h"

namespace {

using Segments = std::vector<GcGeSegment2d>;

constexpr double kStitchTolerance = 10 * kMeetTolerance;

bool Meet(const GcGePoint2d& a, const GcGePoint2d& b) {
    return a.isEqualTo(b, kStitchTolerance);
}

GcGeSegment2d Shifted(const GcGeSegment2d& segment, double distance) {
    const bool collapses = segment.isArc() && segment.radius() + (segment.bulge > 0 ? distance : -distance) <= 0;
    return {segment.start - segment.tangentAt(0).perpVector() * distance,
            segment.end - segment.tangentAt(1).perpVector() * distance, collapses ? 0 : segment.bulge};
}

// Where the shifted neighbours of an outer corner meet when both are lengthened.
std::optional<GcGePoint2d> SharpCorner(const GcGeSegment2d& before, const GcGeSegment2d& after,
                                       const GcGePoint2d& vertex) {
    std::optional<GcGePoint2d> nearest;
    for (const GcGePoint2d& point : IntersectExtended(before, after))
        if (before.paramOf(point) >= 1 && after.paramOf(point) <= 0 &&
            (!nearest || point.distanceTo(vertex) < nearest->distanceTo(vertex)))
            nearest = point;
    return nearest;
}

// The segments that lead from the end of shifted `before` to the start of shifted `after`.
Segments Corner(const GcGeSegment2d& before, const GcGeSegment2d& after, double distance) {
    const GcGeSegment2d a = Shifted(before, distance);
    const GcGeSegment2d b = Shifted(after, distance);
    if (a.end.isEqualTo(b.start, kMeetTolerance)) return {};
    const GcGeVector2d incoming = before.tangentAt(1);
    const GcGeVector2d outgoing = after.tangentAt(0);
    const double side = incoming.crossProduct(outgoing);
    const bool turnsBack = std::abs(side) <= kGeTolerance && incoming.dotProduct(outgoing) < 0;
    // An inner corner is led through the vertex, which is sure to get that detour dropped later.
    if (!turnsBack && side * distance < 0) return {{a.end, before.end}, {before.end, b.start}};
    if (const auto tip = SharpCorner(a, b, before.end))
        return {a.slice(1, a.paramOf(*tip)), b.slice(b.paramOf(*tip), 0)};
    const double turn = std::atan2(std::abs(side), incoming.dotProduct(outgoing));
    return {{a.end, b.start, std::tan(std::copysign(turn, distance) / 4)}};
}

Segments RawOffset(const Segments& source, bool closed, double distance) {
    Segments raw;
    for (size_t i = 0; i < source.size(); ++i) {
        raw.push_back(Shifted(source[i], distance));
        if (i + 1 == source.size() && !closed) break;
        for (const GcGeSegment2d& piece : Corner(source[i], source[(i + 1) % source.size()], distance))
            raw.push_back(piece);
    }
    std::erase_if(raw, [](const GcGeSegment2d& piece) { return piece.length() <= kMeetTolerance; });
    return raw;
}

// The rest of the border of the band round an open path: its other side and its two ends.
Segments OtherBorders(const Segments& source, double distance) {
    Segments borders = RawOffset(source, false, -distance);
    for (const GcGePoint2d& end : {source.front().start, source.back().end})
        for (const GcGeSegment2d& half : GcGePath2d::circle(end, std::abs(distance)).segments())
            borders.push_back(half);
    return borders;
}

bool KeepsDistance(const GcGeSegment2d& piece, const Segments& source, double distance) {
    const GcGeExtents reach = piece.extents().expandedBy(std::abs(distance));
    const GcGePoint2d probes[] = {piece.start, piece.pointAt(0.5), piece.end};
    return std::ranges::none_of(source, [&](const GcGeSegment2d& segment) {
        return reach.overlaps(segment.extents()) && std::ranges::any_of(probes, [&](const GcGePoint2d& probe) {
                   return segment.distanceTo(probe) < std::abs(distance) - kMeetTolerance;
               });
    });
}

// Two pieces that run over each other in opposite senses are the sides of a passage of no width.
void DropFolds(Segments& pieces) {
    const Segments all = pieces;
    std::erase_if(pieces, [&](const GcGeSegment2d& piece) {
        return std::ranges::any_of(all, [&](const GcGeSegment2d& other) {
            return Meet(piece.start, other.end) && Meet(piece.end, other.start) &&
                   Meet(piece.pointAt(0.5), other.pointAt(0.5));
        });
    });
}

// Of the pieces that start where `last` ends, the one that turns farthest away from the original.
Segments::iterator Continuation(Segments& pieces, const GcGeSegment2d& last, double distance) {
    const GcGeVector2d heading = last.tangentAt(1);
    auto best = pieces.end();
    double bestTurn = 0;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        if (!Meet(piece->start, last.end)) continue;
        const GcGeVector2d next = piece->tangentAt(0);
        const double turn = std::atan2(next.crossProduct(heading), heading.dotProduct(next)) * distance;
        if (best == pieces.end() || turn > bestTurn) {
            best = piece;
            bestTurn = turn;
        }
    }
    return best;
}

std::vector<GcGePath2d> Stitch(Segments pieces, bool loopsOnly, double distance) {
    std::vector<GcGePath2d> paths;
    while (!pieces.empty()) {
        Segments run{pieces.front()};
        pieces.erase(pieces.begin());
        for (auto next = Continuation(pieces, run.back(), distance); next != pieces.end();
             next = Continuation(pieces, run.back(), distance)) {
            run.push_back(*next);
            pieces.erase(next);
            if (Meet(run.front().start, run.back().end) && loopsOnly) break;
        }
        // A run may have begun on a dead end that leads into a loop.
        const auto loopStart = std::ranges::find_if(
            run.begin(), run.end() - 1, [&](const GcGeSegment2d& piece) { return Meet(piece.start, run.back().end); });
        const bool closed = loopStart != run.end() - 1 && (loopsOnly || loopStart == run.begin());
        if (closed) run.erase(run.begin(), loopStart);
        if (closed || !loopsOnly) paths.push_back(GcGePath2d::fromSegments(JoinContinuations(run, closed), closed));
    }
    return paths;
}

}  // namespace

std::vector<GcGePath2d> OffsetPath(const GcGePath2d& path, double distance) {
    const bool closed = path.isLoop();
    const Segments source = JoinContinuations(path.segments(), closed);
    if (source.empty() || !std::isfinite(distance)) return {};
    if (std::abs(distance) <= kStitchTolerance) return {GcGePath2d::fromSegments(path.segments(), closed)};

    Segments outline = RawOffset(source, closed, distance);
    const size_t rawCount = outline.size();
    if (!closed)
        for (const GcGeSegment2d& border : OtherBorders(source, distance)) outline.push_back(border);
    const std::vector<Segments> split = SplitAtCrossings(outline);

    Segments kept;
    for (size_t i = 0; i < rawCount; ++i)
        for (const GcGeSegment2d& piece : split[i])
            if (piece.length() > kStitchTolerance && KeepsDistance(piece, source, distance)) kept.push_back(piece);
    DropFolds(kept);

    std::vector<GcGePath2d> paths = Stitch(std::move(kept), closed, distance);
    std::ranges::stable_sort(paths, std::greater(), &GcGePath2d::length);
    return paths;
}
