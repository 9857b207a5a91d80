#include "Platform/Geometry/PlanarGraph.h"

#include <algorithm>

#include "Platform/Geometry/Intersection.h"

namespace {

constexpr double kNodeTolerance = 4 * kMeetTolerance;

// Directions closer than this leave a node side by side, and their bend decides their order.
constexpr double kSameDirection = 1e-7;

double LeavingAngle(const GcGeSegment2d& segment) {
    return NormalizeAngle(segment.tangentAt(0).angle() + kSameDirection);
}

double Curvature(const GcGeSegment2d& segment) {
    return segment.isArc() ? std::copysign(1 / segment.radius(), segment.bulge) : 0;
}

}  // namespace

PlanarGraph::PlanarGraph(const std::vector<GcGePath2d>& curves) {
    std::vector<GcGeSegment2d> segments;
    for (const GcGePath2d& curve : curves)
        for (const GcGeSegment2d& segment : curve.segments()) segments.push_back(segment);
    for (const auto& pieces : SplitAtCrossings(segments))
        for (const GcGeSegment2d& piece : pieces) addEdge(piece);
    for (Node& node : nodes_) sortRound(node);
}

size_t PlanarGraph::nodeAt(const GcGePoint2d& point) {
    const double column = std::floor(point.x / kNodeTolerance);
    const double row = std::floor(point.y / kNodeTolerance);
    for (const double near : {column - 1, column, column + 1}) {
        const auto last = nodesByCell_.upper_bound({near, row + 1});
        for (auto cell = nodesByCell_.lower_bound({near, row - 1}); cell != last; ++cell)
            if (nodes_[cell->second].point.isEqualTo(point, kNodeTolerance)) return cell->second;
    }
    nodesByCell_.insert({{column, row}, nodes_.size()});
    nodes_.push_back({point, {}});
    return nodes_.size() - 1;
}

void PlanarGraph::addEdge(const GcGeSegment2d& segment) {
    const size_t from = nodeAt(segment.start);
    const size_t to = nodeAt(segment.end);
    const GcGeSegment2d snapped{nodes_[from].point, nodes_[to].point, segment.bulge};
    const auto isSame = [&](size_t index) {
        const HalfEdge& known = halfEdges_[index];
        return known.to == to && known.segment.pointAt(0.5).isEqualTo(snapped.pointAt(0.5), kNodeTolerance);
    };
    if (from == to || std::ranges::any_of(nodes_[from].leaving, isSame)) return;
    nodes_[from].leaving.push_back(halfEdges_.size());
    halfEdges_.push_back({snapped, from, to});
    nodes_[to].leaving.push_back(halfEdges_.size());
    halfEdges_.push_back({snapped.reversed(), to, from});
}

void PlanarGraph::sortRound(Node& node) const {
    const auto angle = [&](size_t index) { return LeavingAngle(halfEdges_[index].segment); };
    std::ranges::sort(node.leaving, {}, angle);
    for (auto first = node.leaving.begin(); first != node.leaving.end();) {
        const auto last = std::find_if(first + 1, node.leaving.end(),
                                       [&](size_t index) { return angle(index) - angle(*first) > kSameDirection; });
        std::ranges::sort(first, last, {}, [&](size_t index) { return Curvature(halfEdges_[index].segment); });
        first = last;
    }
}

std::vector<GcGeSegment2d> PlanarGraph::edges() const {
    std::vector<GcGeSegment2d> result;
    for (size_t i = 0; i < halfEdges_.size(); i += 2) result.push_back(halfEdges_[i].segment);
    return result;
}

// The sharpest left turn, which keeps the face on the left hand.
size_t PlanarGraph::nextRoundFace(size_t halfEdge, const std::vector<bool>& skipped) const {
    const std::vector<size_t>& leaving = nodes_[halfEdges_[halfEdge].to].leaving;
    auto place = std::ranges::find(leaving, halfEdge ^ 1);
    do {
        place = std::prev(place == leaving.begin() ? leaving.end() : place);
    } while (skipped[*place]);
    return *place;
}

std::vector<PlanarGraph::Walk> PlanarGraph::walks(const std::vector<bool>& skipped) const {
    std::vector<Walk> result;
    std::vector<bool> visited = skipped;
    for (size_t first = 0; first < halfEdges_.size(); ++first) {
        Walk walk;
        for (size_t index = first; !visited[index]; index = nextRoundFace(index, skipped)) {
            visited[index] = true;
            walk.push_back(index);
        }
        if (!walk.empty()) result.push_back(std::move(walk));
    }
    return result;
}

std::vector<size_t> PlanarGraph::pieceOfNodes(const std::vector<bool>& skipped) const {
    const size_t unknown = nodes_.size();
    std::vector<size_t> pieces(nodes_.size(), unknown);
    for (size_t seed = 0; seed < nodes_.size(); ++seed) {
        std::vector<size_t> pending{seed};
        while (!pending.empty()) {
            const size_t node = pending.back();
            pending.pop_back();
            if (pieces[node] != unknown) continue;
            pieces[node] = seed;
            for (const size_t index : nodes_[node].leaving)
                if (!skipped[index]) pending.push_back(halfEdges_[index].to);
        }
    }
    return pieces;
}

std::vector<PlanarGraph::Cycle> PlanarGraph::cycles() const {
    std::vector<bool> bridges(halfEdges_.size());
    for (Walk& walk : walks(bridges)) {
        std::ranges::sort(walk);
        for (const size_t index : walk) bridges[index] = std::ranges::binary_search(walk, index ^ 1);
    }

    const std::vector<size_t> pieces = pieceOfNodes(bridges);
    std::vector<Cycle> result;
    for (const Walk& walk : walks(bridges)) {
        std::vector<GcGeSegment2d> segments;
        for (const size_t index : walk) segments.push_back(halfEdges_[index].segment);
        GcGePath2d path = GcGePath2d::fromSegments(JoinContinuations(segments, true), true);
        const double area = path.signedArea();
        result.push_back({std::move(path), area, pieces[halfEdges_[walk.front()].from]});
    }
    return result;
}
