/*
 * Turns a loop stored as a polyline or as edges into one closed outline, and moves it in whichever
 * form it can keep. path() converts each edge by EdgeToPath, lets OrientAlongLoop turn the pieces
 * head to tail and joins them. transformBy moves edges in place by EdgeMover while circles stay
 * circles and nothing is mirrored; otherwise it goes through path() and setPath, after which the
 * loop is a polyline for good.
 */
#include "Platform/Database/Entities/HatchLoop.h"

#include <algorithm>

#include "Platform/Geometry/Arc.h"
#include "Platform/Geometry/Intersection.h"

namespace {

GcGeEllipArc3d EdgeArc(const GcGePoint2d& center, const GcGeVector2d& major, double ratio, double startParam,
                       double endParam, bool counterClockwise) {
    // Negating the minor axis makes parameters run clockwise: with a major axis of (2, 0) and a
    // ratio of 0.5, a quarter turn ends at (0, -1) instead of (0, 1).
    const GcGeVector2d minor = major.perpVector() * (counterClockwise ? ratio : -ratio);
    return {GcGePoint3d(center), GcGeVector3d(major), GcGeVector3d(minor), startParam,
            SweepBetween(startParam, endParam)};
}

struct EdgeToPath {
    GcGePath2d operator()(const HatchLineEdge& line) const { return {{{line.start}, {line.end}}}; }
    GcGePath2d operator()(const HatchArcEdge& arc) const {
        return EdgeArc(arc.center, {arc.radius, 0}, 1, arc.startAngle, arc.endAngle, arc.counterClockwise)
            .toChain()
            .toPath();
    }
    GcGePath2d operator()(const HatchEllipseEdge& arc) const {
        // Converts a true angle to the ellipse's parameter. At a ratio of 0.5, 45 degrees becomes
        // about 63.4.
        const auto param = [&](double angle) { return std::atan2(std::sin(angle), std::cos(angle) * arc.radiusRatio); };
        return EdgeArc(arc.center, arc.majorAxis, arc.radiusRatio, param(arc.startAngle), param(arc.endAngle),
                       arc.counterClockwise)
            .toChain()
            .toPath();
    }
    GcGePath2d operator()(const SplineData& spline) const { return spline.curve().toChain().toPath(); }
};

// Turns, moves and scales an edge; the transform must not mirror or stretch.
struct EdgeMover {
    GcGePoint2d moved(const GcGePoint2d& point) const { return (matrix * GcGePoint3d(point)).xy(); }

    void operator()(HatchLineEdge& line) const { line = {moved(line.start), moved(line.end)}; }
    void operator()(HatchArcEdge& arc) const {
        arc.center = moved(arc.center);
        arc.radius *= matrix.xAxis().length();
        const double sweep = SweepBetween(arc.startAngle, arc.endAngle);
        // A full circle looks the same however it is turned, so its angles stay.
        if (sweep == kTwoPi) return;
        // Clockwise angles shrink when the edge turns counterclockwise: a start of 90 turned by 30
        // degrees becomes 60. The end is rebuilt from the sweep and may exceed a full turn.
        arc.startAngle = NormalizeAngle(arc.startAngle + matrix.xAxis().angle() * (arc.counterClockwise ? 1 : -1));
        arc.endAngle = arc.startAngle + sweep;
    }
    // The angles count from the major axis and turn with it, so they need no change.
    void operator()(HatchEllipseEdge& arc) const {
        arc.center = moved(arc.center);
        arc.majorAxis = (matrix * GcGeVector3d(arc.majorAxis)).xy();
    }
    void operator()(SplineData& spline) const { spline.transformBy(matrix); }

    const GcGeMatrix3d& matrix;
};

double Gap(const GcGePoint2d& point, const GcGePath2d& path) {
    return std::min(point.distanceTo(path.vertices.front().point), point.distanceTo(path.vertices.back().point));
}

// Some programs write edges against the direction of the loop.
void OrientAlongLoop(std::vector<GcGePath2d>& pieces) {
    for (std::size_t i = 0; i < pieces.size() && pieces.size() > 1; ++i) {
        const GcGePoint2d start = pieces[i].vertices.front().point;
        const GcGePoint2d end = pieces[i].vertices.back().point;
        // A positive excess means the piece starts where it should end, or the reverse. The first
        // piece is judged by its successor, the others by the end of the piece before, already
        // turned. If (1,0)-(0,0) is followed by (1,0)-(1,1), the excess is 1 and the first piece
        // is reversed.
        const double excess = i == 0 ? Gap(end, pieces[1]) - Gap(start, pieces[1])
                                     : start.distanceTo(pieces[i - 1].vertices.back().point) -
                                           end.distanceTo(pieces[i - 1].vertices.back().point);
        if (excess > kMeetTolerance) pieces[i] = pieces[i].reversed();
    }
}

}  // namespace

GcGePath2d HatchLoop::path() const {
    if ((flags & kPolyline) != 0) {
        GcGePath2d outline = polyline;
        outline.closed = true;
        return outline;
    }
    std::vector<GcGePath2d> pieces;
    // Edges without segments are left out, because OrientAlongLoop reads the first and last vertex
    // of each piece.
    for (const HatchEdge& edge : edges)
        if (const auto segments = std::visit(EdgeToPath(), edge).segments(); !segments.empty())
            pieces.push_back(GcGePath2d::fromSegments(segments, false));
    OrientAlongLoop(pieces);

    GcGePath2d outline{{}, true};
    for (const GcGePath2d& piece : pieces)
        outline.vertices.insert(outline.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    return GcGePath2d::fromSegments(outline.segments(), true);
}

// The other flags and sourceIds are kept, so an associative loop still knows its curves.
void HatchLoop::setPath(GcGePath2d outline) {
    flags |= kPolyline;
    polyline = std::move(outline);
    polyline.closed = true;
    edges.clear();
}

void HatchLoop::transformBy(const GcGeMatrix3d& matrix) {
    const bool similar =
        KeepsCircles(matrix, GcGeVector3d::kZAxis) && matrix.xAxis().crossProduct(matrix.yAxis()).z > 0;
    if (similar && (flags & kPolyline) == 0) {
        for (HatchEdge& edge : edges) std::visit(EdgeMover{matrix}, edge);
    } else {
        setPath(GcGeChain3d(path(), GcGeVector3d::kZAxis, 0).toPath(matrix));
    }
}
