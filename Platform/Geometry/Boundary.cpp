#include "Platform/Geometry/Boundary.h"

#include <algorithm>

#include "Platform/Geometry/Intersection.h"
#include "Platform/Geometry/PlanarGraph.h"

namespace {

using Cycle = PlanarGraph::Cycle;

// Separate pieces never touch, so one point tells where a whole piece lies.
bool Encloses(const Cycle& outer, const Cycle& inner) {
    return outer.piece != inner.piece && outer.path.contains(inner.path.vertices.front().point);
}

bool IsFilled(const std::vector<GcGePath2d>& loops, const GcGePoint2d& point) {
    return std::ranges::count_if(loops, [&](const GcGePath2d& loop) { return loop.contains(point); }) % 2 == 1;
}

}  // namespace

std::vector<GcGePath2d> FindBoundary(const std::vector<GcGePath2d>& curves, const GcGePoint2d& inner) {
    const std::vector<Cycle> cycles = PlanarGraph(curves).cycles();
    const Cycle* face = nullptr;
    for (const Cycle& cycle : cycles)
        if (cycle.area > 0 && (!face || cycle.area < face->area) && cycle.path.contains(inner)) face = &cycle;
    if (!face) return {};

    std::vector<const Cycle*> islands;
    for (const Cycle& cycle : cycles)
        if (cycle.area < 0 && Encloses(*face, cycle)) islands.push_back(&cycle);
    std::vector<GcGePath2d> loops{face->path};
    for (const Cycle* island : islands)
        if (std::ranges::none_of(islands, [&](const Cycle* other) { return Encloses(*other, *island); }))
            loops.push_back(island->path);
    return loops;
}

std::vector<GcGePath2d> FindLoops(const std::vector<GcGePath2d>& curves) {
    std::vector<GcGePath2d> loops;
    std::vector<GcGePath2d> open;
    for (const GcGePath2d& curve : curves) {
        if (!curve.isLoop())
            open.push_back(curve);
        else if (const auto segments = curve.segments(); segments.size() > 1)
            loops.push_back(GcGePath2d::fromSegments(segments, true));
    }
    for (const Cycle& cycle : PlanarGraph(open).cycles())
        if (cycle.area < 0) loops.push_back(cycle.path.reversed());
    return loops;
}

// An edge borders the filled area when just one of its sides is filled, and that side gives the sign of its share.
double EvenOddArea(const std::vector<GcGePath2d>& loops) {
    const std::vector<GcGeSegment2d> edges = PlanarGraph(loops).edges();
    // Off the middle, where an edge is least likely to be grazed by a symmetrical neighbour.
    constexpr double kProbeAt = 0.45;
    constexpr double kProbeDistance = 10 * kMeetTolerance;
    double area = 0;
    for (const GcGeSegment2d& edge : edges) {
        const GcGePoint2d probe = edge.pointAt(kProbeAt);
        const GcGeVector2d left = edge.tangentAt(kProbeAt).perpVector() * kProbeDistance;
        const int sign = int{IsFilled(loops, probe + left)} - int{IsFilled(loops, probe - left)};
        area += sign * edge.sweptArea(edges.front().start);
    }
    return std::abs(area);
}
