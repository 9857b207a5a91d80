#include "Platform/Database/Dxf/SpaceExtents.h"

#include <type_traits>
#include <typeinfo>

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace dxf {
namespace {

// Nothing derives from a block reference, so one is told by its type alone: a cast would cost more than measuring
// most entities does.
static_assert(std::is_final_v<GcDbBlockReference>);
const GcDbBlockReference* AsReference(const GcDbEntity& entity) {
    return typeid(entity) == typeid(GcDbBlockReference) ? static_cast<const GcDbBlockReference*>(&entity) : nullptr;
}

}  // namespace

BlockBoxes::Block& BlockBoxes::begin(GcDbObjectId blockId) {
    Block& block = blocks_[blockId];
    block = Block{};
    block.isMeasured = true;
    return block;
}

void BlockBoxes::add(Block& block, const GcDbEntity& entity) {
    if (const auto* reference = AsReference(entity)) {
        block.references.push_back({reference, entity.isVisible()});
    } else if (entity.isVisible()) {
        if (const auto own = entity.geomExtents()) block.own.addExt(*own);
    }
}

const BlockBoxes::Block& BlockBoxes::measured(GcDbObjectId blockId) {
    Block& block = blocks_[blockId];
    if (block.isMeasured) return block;
    block.isMeasured = true;
    if (const auto* record = Peek<GcDbBlockTableRecord>(blockId)) {
        for (const GcDbObjectId id : record->entityIds()) {
            if (const auto* entity = Peek<GcDbEntity>(id)) add(block, *entity);
        }
    }
    return block;
}

GcGeExtents BlockBoxes::placed(const GcDbBlockReference& reference, const GcGeExtents& block) const {
    GcGeExtents box;
    if (!block.isEmpty()) {
        for (const GcGeMatrix3d& transform : reference.blockTransforms()) box.addExt(block.transformedBy(transform));
    }
    for (const GcDbObjectId id : reference.attributeIds()) {
        const auto* attribute = Peek<GcDbAttribute>(id);
        if (const auto own = attribute && attribute->isVisible() ? attribute->geomExtents() : std::nullopt)
            box.addExt(*own);
    }
    return box;
}

// Blocks are put together before the blocks that hold them, without recursion: chains of references may be deep. Until
// a block is done it counts as empty, so that a block that holds itself adds nothing more.
GcGeExtents BlockBoxes::ofSpace(GcDbObjectId spaceId) {
    struct Step {
        GcDbObjectId blockId;
        const Block* block;
        size_t next = 0;
        GcGeExtents box;
    };
    std::unordered_map<GcDbObjectId, GcGeExtents> boxes;  // of the blocks done, or begun
    std::vector<Step> steps;
    const auto start = [&](GcDbObjectId blockId) {
        if (!boxes.try_emplace(blockId).second) return false;
        const Block& block = measured(blockId);
        steps.push_back({blockId, &block, 0, block.own});
        return true;
    };
    start(spaceId);
    while (!steps.empty()) {
        Step& step = steps.back();
        if (step.next == step.block->references.size()) {
            boxes[step.blockId] = step.box;
            steps.pop_back();
            continue;
        }
        const auto [reference, isVisible] = step.block->references[step.next];
        if (start(reference->blockTableRecord())) continue;  // comes back here when it is done
        if (isVisible) step.box.addExt(placed(*reference, boxes.at(reference->blockTableRecord())));
        ++step.next;
    }
    return boxes.at(spaceId);
}

GcGeExtents SpaceExtents(GcDbObjectId spaceId) {
    return BlockBoxes().ofSpace(spaceId);
}

}  // namespace dxf
