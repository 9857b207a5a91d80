/*
 * Keeps a block's entity ids in the order of adding and answers questions about nesting by
 * following block references. New entities go through add, which hands them to the database with
 * this record as owner and lists the id it gets back. Erasing leaves the id in the list until
 * forget takes it out, so the lookups here must cope with ids that no longer yield an entity.
 */
#include "Platform/Database/Tables/BlockTableRecord.h"

#include <algorithm>
#include <unordered_set>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/ObjectAccess.h"

std::wstring_view GcDbBlockTableRecord::dxfName() const {
    return L"BLOCK_RECORD";
}

bool GcDbBlockTableRecord::isLayout() const {
    // Model space must match in full, a paper space only at its start: "*Paper_Space3" is a
    // layout, while "*Model_Space2" is not and so counts as anonymous.
    return name().starts_with(L'*') &&
           (EqualsNoCase(name(), kModelSpaceName) || StartsWithNoCase(name(), kPaperSpaceName));
}

bool GcDbBlockTableRecord::isAnonymous() const {
    return name().starts_with(L'*') && !isLayout();
}

bool GcDbBlockTableRecord::add(std::unique_ptr<GcDbObject> entity) {
    if (!database()) return false;
    entityIds_.push_back(database()->addUnopened(std::move(entity), objectId()));
    return true;
}

void GcDbBlockTableRecord::forget(const std::function<bool(GcDbObjectId)>& isGone) {
    std::erase_if(entityIds_, isGone);
}

GcDbObjectId GcDbBlockTableRecord::lastEntityId() const {
    const auto last = std::find_if(entityIds_.rbegin(), entityIds_.rend(), Peek<GcDbObject>);
    return last != entityIds_.rend() ? *last : GcDbObjectId();
}

void GcDbBlockTableRecord::eraseEntities() {
    // Runs over the filtered copy that entityIds returns, not over the member list.
    for (const GcDbObjectId id : entityIds()) {
        if (auto entity = Open(id, kForWrite, kEvenIfLocked)) entity->erase();
    }
}

bool GcDbBlockTableRecord::hasAttributeDefinitions() const {
    return std::ranges::any_of(entityIds_, [](GcDbObjectId id) {
        const GcDbObject* entity = Peek(id);
        return entity && entity->dxfName() == L"ATTDEF";
    });
}

GcDbObjectIdArray GcDbBlockTableRecord::blockReferenceIds() const {
    GcDbObjectIdArray ids;
    if (!database()) return ids;
    for (const GcDbObjectId id : ObjectAccess::stateOf(*database()).blockReferenceIds) {
        const auto* reference = static_cast<const GcDbBlockReference*>(ObjectAt(id));
        // ObjectAt can still yield an erased reference, hence the separate isAlive test.
        if (reference->blockTableRecord() == objectId() && id.isAlive()) ids.push_back(id);
    }
    return ids;
}

bool GcDbBlockTableRecord::containsBlock(GcDbObjectId blockId) const {
    // Starting with this block's own id makes a block contain itself. Each block becomes pending
    // only when first seen, so the walk ends even if A shows B and B shows A.
    std::unordered_set<GcDbObjectId> seen{objectId()};
    std::vector<const GcDbBlockTableRecord*> pending{this};
    while (!pending.empty() && !seen.contains(blockId)) {
        const GcDbBlockTableRecord* block = pending.back();
        pending.pop_back();
        for (const GcDbObjectId id : block->entityIds_) {
            const auto* reference = Peek<GcDbBlockReference>(id);
            const auto* nested = reference ? Peek<GcDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
            if (nested && seen.insert(nested->objectId()).second) pending.push_back(nested);
        }
    }
    return seen.contains(blockId);
}

bool GcDbBlockTableRecord::acceptsName(std::wstring_view name) const {
    return IsValidSymbolName(name) || EqualsNoCase(name, kAnonymousBlockName) ||
           EqualsNoCase(name, kDimensionBlockName);
}

bool GcDbBlockTableRecord::isStandard() const {
    return isLayout();
}
