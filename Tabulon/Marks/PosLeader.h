// The leader of a position mark: a 2D polyline or a host leader from the tip on the element to the knee, and on along
// the shelf. Nothing links it to the mark's block but the layer and the block's insertion point lying on the shelf.
#pragma once

#include <map>
#include <optional>

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"

class GcDbBlockReference;
class GcDbEntity;

namespace tabulon {

// The type codes of the further lines of a mark that points at several elements.
enum BranchKind { kParallelBranch = 1011, kTick = 1012, kFanLine = 1013 };

// In world coordinates.
struct PosLeader {
    GcDbObjectId id;
    GcGePoint3d tip;
    GcGePoint3d knee;
    GcGePoint3d shelfEnd;

    // Nothing for an object of another shape.
    static std::optional<PosLeader> Read(GcDbObjectId id);
    // False when the leader is on a locked layer.
    bool Write() const;

    GcGePoint3d ShelfMiddle() const { return Midpoint(knee, shelfEnd); }
    // Lets the leader meet the other end of the shelf when it would otherwise run under the text at `textPoint`.
    void TurnShelfAwayFromTip(GcGePoint3d textPoint);
};

// The curves of one space that carry the product's XData, as they lay when it was walked. One walk serves any number
// of marks.
class TaggedCurves {
public:
    explicit TaggedCurves(GcDbObjectId ownerId);

    // The leader whose shelf carried the block at `oldPoint`, unless it has been moved along with the block.
    std::optional<PosLeader> FindLeader(const GcDbBlockReference& block, const GcGePoint3d& oldPoint) const;
    // A tick or a parallel branch on the leader; null when it has none.
    GcDbObjectId FindBranch(const PosLeader& leader) const;
    // Writes the leader, and brings the fan lines that ended at its former knee to the new one.
    bool Reshape(const PosLeader& leader) const;

private:
    // Both by the X of the knee.
    std::multimap<double, PosLeader> leaders_;
    std::multimap<double, GcDbObjectId> fanLines_;
    GcDbObjectIdArray branches_;
    double longestShelf_ = 0;
};

// Walks each space when it is first asked for.
class TaggedCurvesBySpace {
public:
    const TaggedCurves& Around(const GcDbEntity& entity);

private:
    std::map<GcDbObjectId, TaggedCurves> spaces_;
};

// Exchanges the knee and the end of the shelf. True when the drawing changed.
bool SwapLeaderEnds(GcDbObjectId leaderId);

}  // namespace tabulon
