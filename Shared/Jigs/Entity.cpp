/*
 * Draws a jig's result into an anonymous block, inserts a reference of that block, and can later
 * rebuild the block in place. A commit pass runs from AttachJig through Create, CreateBlock and
 * InsertReference. `points` hold UCS coordinates until ToBlockCoordinates converts them.
 * UpdateFromReference and Redraw start from an existing reference instead: they bind it through
 * Rebuild, give it a block of its own if the block is shared, read the points back from the grip
 * attributes, then empty the block and fill it again.
 */
#include "Shared/Jigs/Entity.h"

#include <utility>

#include "Platform/Database/Cloning.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Jigs/EntityReactor.h"

namespace {

// Puts back the state it found rather than plain `true`, so a nested muting does not switch the
// reactor on too early. A null reactor is allowed.
class MutedReactor {
public:
    explicit MutedReactor(qnEntityReactor* reactor)
        : reactor_(reactor), wasEnabled_(reactor && std::exchange(reactor->enabled, false)) {}
    MutedReactor(const MutedReactor&) = delete;
    ~MutedReactor() {
        if (reactor_) reactor_->enabled = wasEnabled_;
    }

private:
    qnEntityReactor* reactor_;
    bool wasEnabled_;
};

// "G1" and "G12" pass, "G0" does not.
bool IsPositionAttribute(GcDbObjectId id) {
    const auto* attribute = Peek<GcDbAttribute>(id);
    return attribute && CharAt(attribute->tag(), 0) == L'G' && CharAt(attribute->tag(), 1) != L'0';
}

// The one at index 0 stands for point 1.
GcDbObjectIdArray PositionAttributes(const GcDbBlockReference& reference) {
    // The order is that of the attribute list, not of the numbers in the tags, so it relies on
    // AddPositionAttributes appending the grips in point order.
    GcDbObjectIdArray ids = reference.attributeIds();
    std::erase_if(ids, std::not_fn(IsPositionAttribute));
    return ids;
}

void EraseEvenIfLocked(GcDbObjectId id) {
    if (auto entity = Open<GcDbEntity>(id, kForWrite, kEvenIfLocked)) entity->erase();
}

GcDbObjectId CreateAnonymousBlock() {
    auto record = std::make_unique<GcDbBlockTableRecord>();
    record->setName(kAnonymousBlockName);
    const GcDbObjectId id = gcdbWorkingDatabase()->blockTable().add(std::move(record)).id();
    if (!id) gcedReportFailure(L"Anonymous block not created\n");
    return id;
}

// With its entities and its XData.
GcDbObjectId CopyToAnonymousBlock(GcDbObjectId sourceId) {
    const auto* source = Peek<GcDbBlockTableRecord>(sourceId);
    const GcDbObjectId copyId = source ? CreateAnonymousBlock() : GcDbObjectId();
    if (!copyId) return {};
    DeepClone(source->entityIds(), copyId);
    if (source->hasXData(kQuorinApp)) CDrawEntity::SetXData(copyId, source->xData(kQuorinApp));
    return copyId;
}

}  // namespace

// While it lives, the object is bound to an existing reference, which is open, and its reactor is deaf.
class qnEntity::Rebuild {
public:
    Rebuild(qnEntity& object, GcDbObjectId id)
        : object_(object), muted_(object.reactor), opened_(Open<GcDbBlockReference>(id, kForWrite)) {
        // On failure `reference` stays null and both ids keep their values, so the callers test
        // this object before they go on.
        if (!opened_) return;
        object.reference = opened_.get();
        object.referenceId = id;
        object.blockId = opened_->blockTableRecord();
    }
    ~Rebuild() { object_.reference = nullptr; }

    explicit operator bool() const { return static_cast<bool>(opened_); }

private:
    qnEntity& object_;
    // Declared before `opened_`: the reactor is muted before the reference is opened, and is
    // restored after `opened_` has been destroyed.
    MutedReactor muted_;
    Opened<GcDbBlockReference> opened_;
};

qnEntity::qnEntity(qnEnt& jig, int code) : typeCode(code), jig_(jig) {
    jig.customDrawer_ = this;
}

bool qnEntity::AttachJig(GcGiWorldDraw* draw) {
    if (jig_.stage == 0) return true;
    PrepareDraw();
    UpdatePoints();
    // A null `draw` marks the commit pass.
    if (!draw) return Create();
    DrawThroughJig(draw, {});
    return true;
}

void qnEntity::DrawThroughJig(GcGiWorldDraw* draw, GcDbObjectId ownerId) {
    jig_.drawEntity.ownerId = ownerId;
    jig_.SetByBlockProperties();
    jig_.DrawContent(draw);
    jig_.drawEntity.ResetProperties();
}

bool qnEntity::Create() {
    if (!CreateBlock()) return false;
    jig_.resultId = referenceId = InsertReference(GetInsertPoint());
    return !referenceId.isNull();
}

bool qnEntity::CreateBlock() {
    if (!blockId) blockId = CreateAnonymousBlock();
    if (!Peek<GcDbBlockTableRecord>(blockId)) return false;
    DeleteAllEntInBlock(false);
    // DrawContent must find the points in block coordinates, and InsertReference later relies on
    // the same coordinates when it places the grips.
    ToBlockCoordinates();
    DrawThroughJig(nullptr, blockId);
    return AddXData();
}

void qnEntity::DeleteAllEntInBlock(bool afterGripEdit) {
    const auto block = Open<GcDbBlockTableRecord>(blockId, kForWrite);
    if (!block) return;
    for (const GcDbObjectId id : block->entityIds()) {
        if (!afterGripEdit || !Peek<GcDbAttributeDefinition>(id)) EraseEvenIfLocked(id);
    }
}

void qnEntity::ToBlockCoordinates() {
    if (points.empty()) return;
    // This has to be a copy, because the first step of the loop overwrites point 0.
    const GcGePoint3d base = points.front();
    // With the base (100, 50) and the scale 2, the point (110, 50) becomes (5, 0); the reference,
    // scaled by 2, shows it 10 units from its insertion point again.
    for (GcGePoint3d& point : points) point = GcGePoint3d::kOrigin + (point - base) / referenceScale;
}

GcGePoint3d qnEntity::GetInsertPoint() {
    return jig_.positionUcs;
}

GcDbObjectId qnEntity::InsertReference(const GcGePoint3d& point) {
    auto created = std::make_unique<GcDbBlockReference>(point, blockId);
    created->setScaleFactors(GcGeScale3d(referenceScale));
    // CreateBlock has left the jig's drawing settings pointed at the block. A copy with a null
    // owner keeps the reference out of its own definition and leaves the jig's settings as they
    // are.
    CDrawEntity inCurrentSpace = jig_.drawEntity;
    inCurrentSpace.ownerId = {};

    // Declared before `added`, so that the reference is also released while the reactor is still
    // muted.
    const MutedReactor muted(reactor);
    const auto added =
        Open<GcDbBlockReference>(inCurrentSpace.AddEntity(std::move(created), false), kForWrite, kEvenIfLocked);
    if (!added) return {};
    AddPositionAttributes(*added);
    SetupReference(*added);
    // The insertion point and the grips were worked out in the UCS, so the step to the world comes
    // after them and after SetupReference.
    added->transformBy(gcedGetCurrentUCS());
    WriteTypeXData(added.id());
    return added.id();
}

void qnEntity::AddPositionAttributes(GcDbBlockReference& owner) {
    // Point 0 is the insertion point and gets no attribute: three points give "G1" and "G2".
    for (size_t i = 1; i < points.size(); ++i) {
        auto attribute = std::make_unique<GcDbAttribute>();
        attribute->setTag(L"G" + std::to_wstring(i));
        attribute->setPosition(owner.blockTransform() * points[i]);
        const auto added = owner.appendAttribute(std::move(attribute));
        // qnEntityReactor recognises the grips of its kind of object by this type code.
        added->setXData({{kDxfRegAppName, kQuorinApp}, {kDxfXdInteger32, typeCode}});
    }
}

void qnEntity::WriteTypeXData(GcDbObjectId id) {
    CDrawEntity::SetXDataTypeCode(id, typeCode);
}

bool qnEntity::AddXData() {
    ValueList chain = GetXDataList();
    // An empty list counts as success and leaves the XData already on the block untouched.
    if (chain.empty()) return true;
    chain.insert(chain.begin(), {kDxfRegAppName, kQuorinApp});
    return CDrawEntity::SetXData(blockId, std::move(chain));
}

bool qnEntity::GetXDataFromDefBlock() {
    LogDebug("qnEntity::GetXDataFromDefBlock");
    const ValueList chain = CDrawEntity::GetXData(blockId);
    for (size_t i = 1; i < chain.size(); ++i) ReadXDataItem(chain[i], static_cast<int>(i));
    return !chain.empty();
}

bool qnEntity::UpdateFromReference(GcDbObjectId id, UpdateMode mode) {
    const Rebuild rebuild(*this, id);
    if (!rebuild || !TakeOwnBlock()) return false;
    // A mirrored object stays mirrored.
    const double scaleX = std::copysign(referenceScale, reference->scaleFactors().sx);
    // The scale has to be set before the points are read, since they are taken through the inverse
    // of the block transform. With `referenceScale` 2 and an old X factor of -1, the new factors
    // are (-2, 2, 2).
    reference->setScaleFactors({scaleX, referenceScale, referenceScale});
    TakePointsFromReference();

    OnRedrawBlock();
    if (mode == kPrepareAndUpdatePoints) PrepareDraw();
    if (mode != kKeepPoints) UpdatePoints();
    DeleteAllEntInBlock(false);
    DrawThroughJig(nullptr, blockId);

    // All attributes go, not just the grips. New grips are then made from `points`, so their
    // number may change here, unlike in Redraw.
    for (const GcDbObjectId attributeId : reference->attributeIds()) EraseEvenIfLocked(attributeId);
    AddPositionAttributes(*reference);
    return AddXData();
}

bool qnEntity::Redraw(GcDbObjectId attributeId, const GcGePoint3d& oldPosition) {
    LogDebug("qnEntity::Redraw");
    const Rebuild rebuild(*this, CDrawEntity::GetOwnerId(attributeId));
    if (!rebuild || !TakeOwnBlock()) return false;
    // The scale comes from the reference here, while UpdateFromReference imposes the one this
    // object holds. The sign is dropped because it only tells of mirroring.
    referenceScale = std::abs(reference->scaleFactors().sx);
    TakePointsFromReference();

    OnRedrawBlock();
    GetXDataFromDefBlock();
    DeleteAllEntInBlock(true);
    const GcDbObjectIdArray grips = PositionAttributes(*reference);
    // Grip 0 is point 1, hence the added one. With two grips, dragging the second gives 2; an
    // attribute that is not among them gives 3, which the next test rejects.
    const size_t index = std::ranges::find(grips, attributeId) - grips.begin() + 1;
    if (index <= grips.size() && index < points.size())
        OnRedrawPoint(index, reference->blockTransform().inverse() * oldPosition);
    DrawThroughJig(nullptr, blockId);
    RedrawGrips();
    LogDebug("qnEntity::Redraw", L"return TRUE");
    return true;
}

// A copy of the reference shares the block with its original until one of them is rebuilt.
bool qnEntity::TakeOwnBlock() {
    // Emptying a shared block would also wipe the other references, so the block is kept only when
    // this reference is its sole user.
    if (IsBlockReferencedOnce(blockId)) return Peek<GcDbBlockTableRecord>(blockId) != nullptr;
    const GcDbObjectId copyId = CopyToAnonymousBlock(blockId);
    if (!copyId) return false;
    blockId = copyId;
    reference->setBlockTableRecord(copyId);
    return true;
}

// An object that knows how many points it has keeps that number.
void qnEntity::TakePointsFromReference() {
    const GcDbObjectIdArray grips = PositionAttributes(*reference);
    // Two grips give three points, as the base has none.
    if (points.empty()) points.resize(grips.size() + 1);
    const GcGeMatrix3d toBlock = reference->blockTransform().inverse();
    points.front() = GcGePoint3d::kOrigin;
    // Stops at the shorter of the two lists: surplus grips are ignored, and points without a grip
    // keep the values they had.
    for (size_t i = 1; i < points.size() && i <= grips.size(); ++i)
        points[i] = toBlock * Peek<GcDbAttribute>(grips[i - 1])->position();
}

void qnEntity::RedrawGrips() {
    LogDebug("qnEntity::RedrawGrips");
    reference->assertWriteEnabled();  // its block has changed, so it has to be shown anew
    // Counts grips only; it is raised before use, so the first grip gets point 1. Other attributes
    // are erased, and a grip beyond the last point stays where it is.
    size_t index = 0;
    for (const GcDbObjectId id : reference->attributeIds()) {
        if (!IsPositionAttribute(id)) {
            EraseEvenIfLocked(id);
        } else if (++index < points.size()) {
            Open<GcDbAttribute>(id, kForWrite, kEvenIfLocked)->setPosition(reference->blockTransform() * points[index]);
        }
    }
}
