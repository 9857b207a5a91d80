#include "Tabulon/Marks/AddVyn.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Geometry/Intersection.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

// A host leader in the style of the mark's own when it has one, else a line.
std::unique_ptr<GcDbEntity> MakeBranch(const PosLines& lines, const GcGePoint3d& from, const GcGePoint3d& to) {
    const auto* model = Peek<GcDbLeader>(lines.branchId);
    if (!model) model = Peek<GcDbLeader>(lines.leader.id);
    if (!model) return std::make_unique<GcDbLine>(from, to);
    auto branch = model->clone();
    branch->as<GcDbLeader>()->edit().vertices = {from, to};
    return branch;
}

void AppendToMark(const PosLines& lines, std::unique_ptr<GcDbEntity> line, int kind) {
    const GcDbEntity& main = *Peek<GcDbEntity>(lines.leader.id);
    line->setLayer(main.layerId());
    line->setColor(main.color());
    line->setLinetype(main.linetypeId());
    line->setLineWeight((kind == kTick ? *Peek<GcDbEntity>(lines.branchId) : main).lineWeight());
    CDrawEntity::SetXDataTypeCode(main.database()->appendToCurrentSpace(std::move(line)).id(), kind);
}

// Where the line from the point meets the leader, which is lengthened to there if need be.
std::optional<GcGePoint3d> MeetLeader(PosLeader& leader, const GcGeLine3d& line) {
    const auto meeting = line.intersectWith(GcGeLine3d::through(leader.tip, leader.knee));
    if (meeting && meeting->distanceTo(leader.knee) > leader.tip.distanceTo(leader.knee)) {
        leader.tip = *meeting;
        leader.Write();
    }
    return meeting;
}

void AddTick(PosLines& lines, const GcDbCurve& model, const GcGePoint3d& point) {
    const GcGeVector3d normal = gcedGetCurrentUCS().zAxis();
    const GcGeVector3d along = (lines.leader.knee - lines.leader.tip).normal();
    const GcGeVector3d half = along.rotatedBy(kPi / 4, normal) * (model.length() / 2);
    if (const auto middle = MeetLeader(lines.leader, {point, normal.crossProduct(along)}))
        AppendToMark(lines, std::make_unique<GcDbLine>(*middle - half, *middle + half), kTick);
}

void AddParallelBranch(PosLines& lines, const GcDbCurve& model, const GcGePoint3d& point) {
    if (const auto end = MeetLeader(lines.leader, {point, model.endPoint() - model.startPoint()}))
        AppendToMark(lines, MakeBranch(lines, point, *end), kParallelBranch);
}

}  // namespace

std::optional<PosLines> ResolvePosObject(GcDbObjectId id) {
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

void AddVynToPos(PosLines lines) {
    const auto* model = Peek<GcDbCurve>(lines.branchId);
    const int kind = model ? GetQuorinTypeCode(lines.branchId) : kFanLine;
    const GcGePoint3d base = gcedTrans(kind == kParallelBranch ? model->startPoint() : lines.leader.knee, kWcs, kUcs);
    while (const auto answer = gcedGetPoint(L"\nУкажите точку для линии-выноски <Выход>:", base)) {
        const GcGePoint3d point = gcedTrans(*answer, kUcs, kWcs);
        switch (kind) {
            case kTick: AddTick(lines, *model, point); break;
            case kParallelBranch: AddParallelBranch(lines, *model, point); break;
            default: AppendToMark(lines, MakeBranch(lines, point, lines.leader.knee), kFanLine);
        }
    }
}

void addvyn_qn() {
    while (const GcDbObjectId id =
               CDrawEntity::PickEntity(L"\nУкажите позицию, для которой желаете добавить линию-выноску:")) {
        if (const auto lines = ResolvePosObject(id)) return AddVynToPos(*lines);
        gcutPrint(L"\nОшибка выбора.");
    }
}

}  // namespace tabulon
