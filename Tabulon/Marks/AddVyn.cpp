/*
 * Draws further lines onto a mark that already stands in the drawing. A picked block or leader is
 * resolved to the main leader and, from a block, one of its branches; these fill a qnEntPos that
 * is not dragged here but lends its branch drawing. Each point then yields at most one line, which
 * takes the look of the main leader, and the main leader is rewritten when lines reach beyond its
 * tip.
 */
#include "Tabulon/Marks/AddVyn.h"

#include "Platform/Database/Dimensions/DimVars.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Ucs.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Marks/EntPos.h"

namespace tabulon {
namespace {

// The style of a leader entity among the mark's lines, the branch first. False, leaving the style, when neither is
// one: new lines are then plain lines.
bool GetLeaderStyle(const PosLines& lines, LeaderStyle& style) {
    const auto* source = Peek<GcDbLeader>(lines.branchId);
    if (!source) source = Peek<GcDbLeader>(lines.leader.id);
    if (!source) return false;
    style.dimStyleId = source->dimensionStyle();
    style.arrowBlockId = source->dimVar(kDimldrblk);
    style.arrowSize = source->dimVar(kDimasz);
    style.dimScale = source->dimVar(kDimscale);
    return true;
}

// Where the rubber band starts: at the element end of a parallel branch, else at the knee.
GcGePoint3d GetBranchBase(const qnEntPos& holder, GcDbObjectId branchId) {
    const auto* branch = Peek<GcDbCurve>(branchId);
    // DrawLeaderBranches draws a parallel branch from the element to the main leader, so its start
    // point is the element end.
    if (holder.kind == kParallelBranch && branch) return qnEnt::ToUcs(branch->startPoint());
    return holder.secondPointUcs;
}

// A tick keeps the lineweight it was drawn with, taken from the model tick; the other kinds follow
// the main leader.
void TakeLookOfMark(GcDbObjectId lineId, const GcDbEntity& main, int kind) {
    const auto line = Open<GcDbEntity>(lineId, kForWrite);
    if (!line) return;
    line->setLayer(main.layerId());
    line->setColor(main.color());
    line->setLinetype(main.linetypeId());
    if (kind != kTick) line->setLineWeight(main.lineWeight());
}

}  // namespace

std::optional<PosLines> ResolvePosObject(GcDbObjectId id) {
    const QnAxDocLock lock;
    if (!lock) return {};
    if (const auto* block = Peek<GcDbBlockReference>(id)) {
        const TaggedCurves curves(block->ownerId());
        const auto leader = curves.FindLeader(*block, block->position());
        if (leader && GetQuorinTypeCode(leader->id) == kTypePosLeader)
            return PosLines{*leader, curves.FindBranch(*leader)};
    } else if (const auto leader = PosLeader::Read(id); leader && GetQuorinTypeCode(id) == kTypePosLeader) {
        return PosLines{*leader, {}};
    }
    return {};
}

void AddVynToPos(const PosLines& lines) {
    if (GetQuorinTypeCode(lines.leader.id) != kTypePosLeader) return;
    PosLeader leader = lines.leader;
    qnEntPos holder;
    holder.SetPosition(leader.tip);
    holder.SetSecondPoint(leader.knee);
    const int branchKind = GetQuorinTypeCode(lines.branchId);
    holder.kind = branchKind != 0 ? branchKind : kFanLine;
    LeaderStyle style;
    // Set before GetLeaderStyle, which replaces it only when it finds a leader entity; the other
    // way round the mark's own scale would be lost.
    style.dimScale = CDrawEntity::GetQuorinScale();
    const bool styled = GetLeaderStyle(lines, style);
    const GcGePoint3d base = GetBranchBase(holder, lines.branchId);
    // Kept across all points, so it only moves outwards. With the tip 10 from the knee, a line
    // meeting at 14 moves the tip to 14, and a later one at 12 leaves it there.
    GcGePoint3d farthest = holder.positionUcs;

    while (const auto point = gcedGetPoint(L"\nУкажите точку для линии-выноски <Выход>:", base)) {
        holder.scale = style.dimScale;
        holder.elementPointsUcs = {*point};
        // A null draw target creates the entity and leaves its id in branchId, which is null when
        // the line found no meeting with the leader.
        holder.DrawLeaderBranches(nullptr, styled, &farthest, &style, lines.branchId);
        // A line that meets the leader beyond its tip lengthens it.
        if (farthest.distanceTo(holder.secondPointUcs) > holder.positionUcs.distanceTo(holder.secondPointUcs)) {
            leader.tip = qnEnt::ToWorld(farthest);
            leader.Write();
        }
        if (const auto* main = Peek<GcDbEntity>(leader.id)) TakeLookOfMark(holder.branchId, *main, holder.kind);
    }
}

void addvyn_qn() {
    while (const GcDbObjectId id =
               CDrawEntity::PickEntity(L"\nУкажите позицию, для которой желаете добавить линию-выноску:")) {
        // A wrong pick asks again; the first mark that resolves ends the command after its lines,
        // and a null pick ends it at once.
        if (const auto lines = ResolvePosObject(id)) return AddVynToPos(*lines);
        gcutPrint(L"\nОшибка выбора.");
    }
}

}  // namespace tabulon
