/*
 * Compares marks with the state noted before they were changed and lets their leaders follow, and
 * separately works off a queue of dynamic blocks. The first opening of a block stores its place,
 * scale and text width; UpdateLeaders later measures the block against that and shifts or
 * stretches the leader. UpdateMirroredPositions reads the same notes without using them up, so it
 * has to run before UpdateLeaders, which empties them. For queued blocks the fields are evaluated
 * first, and items and colours are then taken from the resulting texts.
 */
#include "Tabulon/Marks/PosEntityReactor.h"

#include <algorithm>
#include <ranges>

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/UpkeepLinks.h"
#include "Tabulon/Databases/Items/ItemWriter.h"
#include "Tabulon/Marks/PosLeader.h"
#include "Tabulon/Positions/ColorItems.h"
#include "Tabulon/Positions/ParametricPos.h"

namespace tabulon {

std::unique_ptr<qnPosEntityReactor> gPosEntityReactor;

namespace {

constexpr double kSmallestMove = 0.0001;

// Measured along the axes of the UCS, so a shift along its Z alone is no move and leaves the
// leader where it is.
bool IsMove(const GcGeVector3d& offset) {
    const GcGeVector3d inUcs = gcedTrans(offset, kWcs, kUcs);
    return std::abs(inUcs.x) >= kSmallestMove || std::abs(inUcs.y) >= kSmallestMove;
}

// To three decimals.
bool IsSameScale(double a, double b) {
    // The small addition keeps a value just under a step from being cut to the step below: 1.99995
    // and 2 both give 2000, while 2.001 gives 2001.
    const auto thousandths = [](double scale) { return std::trunc((scale + 0.0001) * 1000); };
    return thousandths(a) == thousandths(b);
}

// Mirroring can make the X scale negative; the absolute value keeps that from looking like a
// change of size.
double ScaleOf(const GcDbBlockReference& block) {
    return std::abs(block.scaleFactors().sx);
}

// The knee stays, and the block keeps its place in proportion.
void ResizeShelf(PosLeader leader, GcDbObjectId blockId, double factor, const TaggedCurves& curves) {
    // The factor applies to distances from the knee: with the knee at X 0, the end at 10 and the
    // block at 5, a factor of 1.5 gives 15 and 7.5. The block is only shifted, since its own size
    // has already changed, and it stays put when the leader cannot be written.
    const auto block = Open<GcDbBlockReference>(blockId, kForWrite);
    if (!block) return;
    const GcGeMatrix3d stretch = GcGeMatrix3d::scaling(factor, leader.knee);
    leader.shelfEnd = stretch * leader.shelfEnd;
    if (curves.Reshape(leader))
        block->transformBy(GcGeMatrix3d::translation(stretch * block->position() - block->position()));
}

// Relies on the order of the attributes: the first belongs above the second, as seen in the UCS.
// Blocks with fewer than three attributes are never taken for upside down.
bool IsUpsideDown(const GcDbBlockReference& block) {
    const GcDbObjectIdArray attributes = block.attributeIds();
    const auto level = [](GcDbObjectId id) { return gcedTrans(Peek<GcDbText>(id)->anchorPoint(), kWcs, kUcs).y; };
    return attributes.size() > 2 && level(attributes[1]) > level(attributes[0]);
}

// The mirror plane stands on the shelf, so the leader needs no change: a text 1 below the shelf
// lands 1 above it. Mirroring would leave the letters reversed, hence makeReadable for each
// attribute.
void MirrorAboutShelf(GcDbObjectId blockId, const PosLeader& leader) {
    const auto block = Open<GcDbBlockReference>(blockId, kForWrite);
    if (!block || leader.knee == leader.shelfEnd) return;
    const GcGeVector3d across = block->normal().crossProduct(leader.shelfEnd - leader.knee).normal();
    block->transformBy(GcGeMatrix3d::mirroring(leader.knee, across));
    for (const GcDbObjectId id : block->attributeIds())
        if (const auto text = Open<GcDbText>(id, kForWrite, kEvenIfLocked)) text->makeReadable();
}

// False both for a missing attribute and for one that is filled by a field.
bool HasPlainAttribute(GcDbObjectId blockId, std::wstring_view tag) {
    const auto attribute = BlockUtil::GetAttributeData(blockId, tag, kFieldCode);
    return attribute && !CDrawEntity::HasFieldCode(attribute->value);
}

}  // namespace

// Goes by order and not by tag: only the first two attributes count, and a block without
// attributes gives 0.
double GetMaxAttWidth(const GcDbBlockReference& block) {
    double width = 0;
    const GcDbObjectIdArray attributes = block.attributeIds();
    for (const GcDbObjectId id : attributes | std::views::take(2))
        width = std::max(width, CDrawEntity::GetTextExtentsById(id).x);
    return width;
}

qnPosEntityReactor::qnPosEntityReactor()
    : rotateShelf_(ToInt(CDrawEntity::ReadSettingsFile(L"Position", L"ROT_VYN", L"1")) != 0),
      updateAllBlocks_(CDrawEntity::GetSettingInt(kGeneralSection, L"UPD_ALL_FO") != 0) {}

void qnPosEntityReactor::openedForModify(const GcDbBlockReference& block) {
    // Only the first opening counts. Later ones find the entry and leave it, so the stored state
    // is the one before the earliest change. A new block has no former state to follow from.
    if (enabled_ && !block.isNewObject() && !before_.contains(block.objectId()))
        before_[block.objectId()] = {block.position(), ScaleOf(block), GetMaxAttWidth(block)};
}

void qnPosEntityReactor::NoteChangedLeader(GcDbObjectId id) {
    if (enabled_) changedLeaders_.insert(id);
}

// The only place that empties the set of changed leaders; UpdateLeaders leaves it filled. Without
// this call a leader noted once would go on being skipped.
void qnPosEntityReactor::ClearData() {
    before_.clear();
    changedLeaders_.clear();
}

void qnPosEntityReactor::UpdateLeaders() {
    // The blocks that are shifted while leaders follow must not be noted as new changes.
    const Suspension suspension(*this);
    TaggedCurvesBySpace curves;
    for (const auto& [id, before] : std::exchange(before_, {}))
        if (const auto* block = Peek<GcDbBlockReference>(id)) FollowBlock(*block, before, curves.Around(*block));
}

void qnPosEntityReactor::FollowBlock(const GcDbBlockReference& block, const MarkState& before,
                                     const TaggedCurves& curves) const {
    // The leader still lies where the block was, so the search uses the former point.
    auto leader = curves.FindLeader(block, before.point);
    if (!leader || changedLeaders_.contains(leader->id)) return;
    // Only the first difference found is followed, in the order move, scale, text width. A move by
    // 5 shifts knee and shelf end by 5 while the tip stays on the element; a scale going from 1 to
    // 2 doubles the shelf; a text going from 10 to 14 wide stretches it by 1.4.
    if (const GcGeVector3d offset = block.position() - before.point; IsMove(offset)) {
        leader->knee += offset;
        leader->shelfEnd += offset;
        if (rotateShelf_) leader->TurnShelfAwayFromTip(block.position());
        curves.Reshape(*leader);
    } else if (!IsSameScale(ScaleOf(block), before.scale)) {
        ResizeShelf(*leader, block.objectId(), ScaleOf(block) / before.scale, curves);
    } else if (const double width = GetMaxAttWidth(block);
               width > 0 && before.textWidth > 0 && width != before.textWidth) {
        ResizeShelf(*leader, block.objectId(), width / before.textWidth, curves);
    }
}

void qnPosEntityReactor::UpdateMirroredPositions() {
    const Suspension suspension(*this);
    TaggedCurvesBySpace curves;
    for (const GcDbObjectId id : before_ | std::views::keys) {
        const auto* block = Peek<GcDbBlockReference>(id);
        if (!block || !IsUpsideDown(*block)) continue;
        // Looks at the present position, because here the leader is expected to have been mirrored
        // together with its block.
        if (const auto leader = curves.Around(*block).FindLeader(*block, block->position()))
            MirrorAboutShelf(id, *leader);
    }
}

void qnPosEntityReactor::AddModifiedDynBlock(GcDbObjectId id) {
    LogDebug("qnPosEntityReactor::AddModifiedDynBlock");
    // Evaluating fields changes the blocks themselves; while the queue is worked off nothing may
    // be added to the set that is being walked.
    if (busy_ || dynBlockIds_.contains(id) || !GcDbDynBlockReference(id).isDynamicBlock()) return;
    if (updateAllBlocks_ || CDrawEntity::IsPosBlockName(BlockUtil::GetBlockName(id))) dynBlockIds_.insert(id);
}

void qnPosEntityReactor::UpdateObjWithFields() {
    if (dynBlockIds_.empty()) return;
    busy_ = true;
    for (const GcDbObjectId id : dynBlockIds_) {
        LogDebug("qnPosEntityReactor::UpdateObjWithFields", L"acdbEvaluateFields");
        // UpdatePosFromBlockParams is reached only when length and quantity are both plain text;
        // if it succeeds, one evaluation is enough.
        const bool recomputed =
            HasPlainAttribute(id, L"ДЛИНА") && HasPlainAttribute(id, L"КОЛИЧЕСТВО") && UpdatePosFromBlockParams(id);
        gcdbEvaluateFields(id);
        // Fields that show other fields of the block need a second round.
        if (!recomputed) gcdbEvaluateFields(id);
    }
    // Both calls walk the queue and read evaluated texts, so they come after the loop and before
    // the queue is cleared.
    UpdateIzdFromBlock();
    CheckColorForBlock();
    dynBlockIds_.clear();
    busy_ = false;
}

void qnPosEntityReactor::UpdateIzdFromBlock() const {
    LogDebug("qnPosEntityReactor::UpdateIzdFromBlock");
    for (const GcDbObjectId id : dynBlockIds_) {
        const auto qor = BlockUtil::GetAttributeData(id, L"QOR");
        if (!qor) continue;
        // The attribute holds the item itself, or names the file that keeps it. Each block names its own file.
        if (!qor->value.empty() && !EndsWithNoCase(qor->value, kDrawingItemFile)) {
            AddIzdFromText(kDrawingItemFile, qor->value);
        } else if (gUpkeepLinks.saveItemOfBlock) {
            gUpkeepLinks.saveItemOfBlock(qor->value.empty() ? kDrawingItemFile : std::wstring_view(qor->value), id);
        }
    }
}

void qnPosEntityReactor::CheckColorForBlock() const {
    LogDebug("qnPosEntityReactor::CheckColorForBlock");
    if (!EnsureDocColorTable()) return;
    for (const GcDbObjectId id : dynBlockIds_) {
        const auto text = [id](std::wstring_view tag) {
            const auto attribute = BlockUtil::GetAttributeData(id, tag);
            return attribute ? attribute->value : std::wstring();
        };
        const ElementKey element{
            .file = text(L"FILE"), .klass = text(L"CLASS"), .profile = text(L"IDD"), .steel = text(L"СТАЛЬ")};
        if (element.profile.empty()) continue;
        const int color = FindColorForElement(element);
        CDrawEntity look;
        look.linetype = FindColorItemName(element);
        // A negative colour means that the table has none for the element. With a linetype alone
        // the colour is kept; with neither, the block is not even opened for writing.
        if (color < 0 && look.linetype.empty()) continue;
        look.color = color < 0 ? kKeepCurrent : color;
        if (auto block = Open<GcDbBlockReference>(id, kForWrite)) look.ApplyEntityProperties(*block);
    }
}

// Ids of a closed drawing must not be opened by a later UpdateLeaders or UpdateObjWithFields.
void qnPosEntityReactor::Forget(const GcDbDatabase& database) {
    std::erase_if(before_, [&](const auto& entry) { return entry.first.database() == &database; });
    std::erase_if(dynBlockIds_, [&](GcDbObjectId id) { return id.database() == &database; });
}

}  // namespace tabulon
