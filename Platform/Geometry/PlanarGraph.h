// The network that curves form once they are cut at all their crossings, and the closed walks round its faces.
#pragma once

#include <map>

#include "Platform/Geometry/Path.h"

class PlanarGraph {
public:
    struct Cycle {
        GcGePath2d path;
        double area = 0;   // positive round a face, negative round the outside of a connected piece
        size_t piece = 0;  // the same for all cycles of one connected piece
    };

    explicit PlanarGraph(const std::vector<GcGePath2d>& curves);

    // Every stretch between two nodes, once, however many curves run along it.
    std::vector<GcGeSegment2d> edges() const;
    // Loose ends and bridges, which have the same face on both sides, are in no cycle.
    std::vector<Cycle> cycles() const;

private:
    // An edge in one sense; its opposite is the neighbour with index `i ^ 1`.
    struct HalfEdge {
        GcGeSegment2d segment;
        size_t from = 0;
        size_t to = 0;
    };
    struct Node {
        GcGePoint2d point;
        std::vector<size_t> leaving;  // half-edges, counter-clockwise
    };
    using Walk = std::vector<size_t>;

    size_t nodeAt(const GcGePoint2d& point);
    void addEdge(const GcGeSegment2d& segment);
    void sortRound(Node& node) const;
    size_t nextRoundFace(size_t halfEdge, const std::vector<bool>& skipped) const;
    std::vector<Walk> walks(const std::vector<bool>& skipped) const;
    std::vector<size_t> pieceOfNodes(const std::vector<bool>& skipped) const;

    std::vector<Node> nodes_;
    std::vector<HalfEdge> halfEdges_;
    std::multimap<std::pair<double, double>, size_t> nodesByCell_;
};
