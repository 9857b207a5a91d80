#include "Platform/Database/Dxf/SpaceExtents.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace dxf {
namespace {

// Nothing derives from a block reference, so one is told by its type alone: a cast would cost more than measuring
// most entities does.
static_assert(std::is_final_v<GcDbBlockReference>);
const GcDbBlockReference* AsReference(const GcDbEntity* entity) {
    return entity && typeid(*entity) == typeid(GcDbBlockReference) ? static_cast<const GcDbBlockReference*>(entity)
                                                                   : nullptr;
}

class Measure {
public:
    explicit Measure(GcDbObjectId spaceId) : spaceId_(spaceId) {}

    // Blocks are measured before the blocks that hold them, without recursion: chains of references may be deep.
    GcGeExtents ofSpace() {
        std::vector<Step> steps;
        begin(spaceId_, steps);
        while (!steps.empty()) {
            Step& step = steps.back();
            if (step.next == step.ids.size()) {
                boxes_[step.blockId] = step.box;
                steps.pop_back();
                continue;
            }
            const auto* entity = Peek<GcDbEntity>(step.ids[step.next]);
            const auto* reference = AsReference(entity);
            if (reference && begin(reference->blockTableRecord(), steps)) continue;  // comes back here when it is done
            if (entity && entity->isVisible()) step.box.addExt(extentsOf(*entity, reference));
            ++step.next;
        }
        return boxes_.at(spaceId_);
    }

private:
    struct Step {
        GcDbObjectId blockId;
        GcDbObjectIdArray ids;
        size_t next = 0;
        GcGeExtents box;
    };

    // Whether the block still has to be measured; it then is the next step. Until it has been, it counts as empty,
    // so that a block that holds itself adds nothing more.
    bool begin(GcDbObjectId blockId, std::vector<Step>& steps) {
        if (!boxes_.try_emplace(blockId).second) return false;
        const auto* block = Peek<GcDbBlockTableRecord>(blockId);
        steps.push_back({blockId, block ? block->entityIds() : GcDbObjectIdArray()});
        return true;
    }

    // `reference` is the entity as a block reference, if it is one.
    GcGeExtents extentsOf(const GcDbEntity& entity, const GcDbBlockReference* reference) const {
        GcGeExtents box;
        if (!reference) {
            if (const auto own = entity.geomExtents()) box = *own;
            return box;
        }
        if (const GcGeExtents& block = boxes_.at(reference->blockTableRecord()); !block.isEmpty()) {
            for (const GcGeMatrix3d& transform : reference->blockTransforms())
                box.addExt(block.transformedBy(transform));
        }
        for (const GcDbObjectId id : reference->attributeIds()) {
            const auto* attribute = Peek<GcDbAttribute>(id);
            if (const auto own = attribute && attribute->isVisible() ? attribute->geomExtents() : std::nullopt)
                box.addExt(*own);
        }
        return box;
    }

    GcDbObjectId spaceId_;
    std::unordered_map<GcDbObjectId, GcGeExtents> boxes_;
};

}  // namespace

GcGeExtents SpaceExtents(GcDbObjectId spaceId) {
    return Measure(spaceId).ofSpace();
}

}  // namespace dxf
