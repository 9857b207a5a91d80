/*
 * Finds the lines that belong to a position mark by geometry and layer, and rewrites them
 * together. A walk over one space sorts its tagged curves into leaders, fan lines and branches,
 * with the first two indexed by the X of the knee so that a search tests only near candidates.
 * Reshape reads the leader's former knee from the drawing but finds fan lines through the index,
 * which is not updated; once a knee has moved, reshaping that leader again needs a new walk.
 */
#include "Tabulon/Marks/PosLeader.h"

#include <algorithm>
#include <ranges>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Geometry/Intersection.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

// By how much the way from end to end of a shelf may grow when it leads through the block.
constexpr double kOnShelfTolerance = 0.001;

// Keys at both limits are included: X 100 with a reach of 20 gives 80 to 120. The result is a view
// into the map, which must outlive it.
template <class T>
auto ValuesAround(const std::multimap<double, T>& byX, double x, double reach) {
    return std::ranges::subrange(byX.lower_bound(x - reach), byX.upper_bound(x + reach)) | std::views::values;
}

bool IsOnLayer(GcDbObjectId id, GcDbObjectId layerId) {
    const auto* entity = Peek<GcDbEntity>(id);
    return entity && entity->layerId() == layerId;
}

// A fan line's knee is the end point of a line, or the second vertex of a leader.
std::optional<GcGePoint3d> KneeOfFanLine(const GcDbCurve& curve) {
    if (const auto* line = curve.as<GcDbLine>()) return line->endPoint();
    const auto* leader = curve.as<GcDbLeader>();
    if (leader && leader->vertices().size() > 1) return leader->vertices()[1];
    return {};
}

void MoveKneeOfFanLine(GcDbObjectId id, const GcGePoint3d& from, const GcGePoint3d& to) {
    const auto curve = Open<GcDbCurve>(id, kForWrite);
    // The index compares X alone, so the whole point is checked here before anything is moved.
    if (!curve || !KneeOfFanLine(*curve)->isEqualTo(from, kMeetTolerance)) return;
    if (auto* line = curve->as<GcDbLine>()) line->setEndPoint(to);
    if (auto* leader = curve->as<GcDbLeader>()) leader->setVertexAt(1, to);
}

}  // namespace

// A polyline must have exactly three vertices; a leader may have more, and Write leaves the
// further ones untouched.
std::optional<PosLeader> PosLeader::Read(GcDbObjectId id) {
    if (const auto* polyline = Peek<GcDb2dPolyline>(id)) {
        const GcGePoint3dArray points = polyline->vertexPoints();
        if (points.size() == 3) return PosLeader{id, points[0], points[1], points[2]};
    } else if (const auto* leader = Peek<GcDbLeader>(id)) {
        const GcGePoint3dArray& points = leader->vertices();
        if (points.size() >= 3) return PosLeader{id, points[0], points[1], points[2]};
    }
    return {};
}

bool PosLeader::Write() const {
    const auto curve = Open<GcDbCurve>(id, kForWrite);
    if (!curve) return false;
    const GcGePoint3d points[] = {tip, knee, shelfEnd};
    for (size_t index = 0; index < std::size(points); ++index) {
        if (auto* polyline = curve->as<GcDb2dPolyline>()) polyline->setVertexPoint(index, points[index]);
        if (auto* leader = curve->as<GcDbLeader>()) leader->setVertexAt(index, points[index]);
    }
    return true;
}

void PosLeader::TurnShelfAwayFromTip(GcGePoint3d textPoint) {
    // A text point on the knee would give a zero vector and never a turn, so the middle of the
    // shelf stands in for it.
    if (textPoint == knee) textPoint = ShelfMiddle();
    const GcGeVector3d towardsKnee = knee - textPoint;
    // Both products are positive when knee and text lie on the same side of the tip and the shelf
    // runs back towards it. Tip (0,0), knee (10,5), end (4,5), text (7,5): 30 and 21, so the ends
    // change places and the knee becomes (4,5).
    if ((knee - tip).dotProduct(towardsKnee) > 0 && (textPoint - tip).dotProduct(towardsKnee) > 0)
        std::swap(knee, shelfEnd);
}

TaggedCurves::TaggedCurves(GcDbObjectId ownerId) {
    const auto* owner = Peek<GcDbBlockTableRecord>(ownerId);
    if (!owner) return;
    for (const GcDbObjectId id : owner->entityIds()) {
        const auto* curve = ObjectAt(id)->hasXData(kQuorinApp) ? Peek<GcDbCurve>(id) : nullptr;
        if (!curve) continue;
        const int code = GetQuorinTypeCode(id);
        if (code == kParallelBranch || code == kTick) {
            branches_.push_back(id);
        } else if (code == kFanLine) {
            if (const auto knee = KneeOfFanLine(*curve)) fanLines_.emplace(knee->x, id);
        } else if (const auto leader = PosLeader::Read(id)) {
            leaders_.emplace(leader->knee.x, *leader);
            longestShelf_ = std::max(longestShelf_, leader->knee.distanceTo(leader->shelfEnd));
        }
    }
}

std::optional<PosLeader> TaggedCurves::FindLeader(const GcDbBlockReference& block, const GcGePoint3d& oldPoint) const {
    // The index holds knees, and a point on a shelf can be a whole shelf length away from its
    // knee; the longest shelf is therefore the reach.
    for (const PosLeader& leader : ValuesAround(leaders_, oldPoint.x, longestShelf_ + kOnShelfTolerance)) {
        if (!CDrawEntity::IsPointOnSegment2d(oldPoint, leader.knee, leader.shelfEnd, kOnShelfTolerance)) continue;
        const GcGePoint3d middle = leader.ShelfMiddle();
        // A leader that was shifted with its block has its middle nearer to the new position.
        // Block from X 5 to 8, middle now 8: 0 against 3, so it is skipped. For a block that has
        // not moved the distances are equal and the leader is kept.
        const bool hasMovedAlong = middle.distanceTo(block.position()) < middle.distanceTo(oldPoint);
        if (!hasMovedAlong && IsOnLayer(leader.id, block.layerId())) return leader;
    }
    return {};
}

GcDbObjectId TaggedCurves::FindBranch(const PosLeader& leader) const {
    const auto* main = Peek<GcDbCurve>(leader.id);
    for (const GcDbObjectId id : branches_) {
        if (!IsOnLayer(id, main->layerId())) continue;
        const auto* branch = Peek<GcDbCurve>(id);
        const GcGePoint3dArray crossings = main->intersectWith(*branch);
        if (crossings.empty()) continue;
        // For a tick any crossing will do; a parallel branch has to end where it first meets the
        // leader.
        if (GetQuorinTypeCode(id) == kTick || crossings[0].isEqualTo(branch->endPoint(), kMeetTolerance)) return id;
    }
    return {};
}

bool TaggedCurves::Reshape(const PosLeader& leader) const {
    // The former knee must be read before Write replaces it, or the fan lines could not be found.
    // If writing fails they stay as they are.
    const auto before = PosLeader::Read(leader.id);
    if (!before || !leader.Write()) return false;
    const GcDbObjectId layerId = Peek<GcDbEntity>(leader.id)->layerId();
    for (const GcDbObjectId id : ValuesAround(fanLines_, before->knee.x, kMeetTolerance))
        if (IsOnLayer(id, layerId)) MoveKneeOfFanLine(id, before->knee, leader.knee);
    return true;
}

const TaggedCurves& TaggedCurvesBySpace::Around(const GcDbEntity& entity) {
    // The space is walked only if it has no entry yet. References handed out earlier stay valid,
    // as a std::map does not move its elements.
    return spaces_.try_emplace(entity.ownerId(), entity.ownerId()).first->second;
}

bool SwapLeaderEnds(GcDbObjectId leaderId) {
    auto leader = PosLeader::Read(leaderId);
    if (!leader) return false;
    std::swap(leader->knee, leader->shelfEnd);
    // Walks the space anew so that fan lines on the old knee are brought to the other end of the
    // shelf.
    return TaggedCurves(CDrawEntity::GetOwnerId(leaderId)).Reshape(*leader);
}

}  // namespace tabulon
