/*
 * Answers selection queries without prompting: ids come from the blocks of the working drawing or
 * from the state kept with the current document, and pass through the filter where a query takes
 * one. Points arrive in UCS coordinates and are turned into world ones before the index is asked.
 * With no drawing open, the queries give an empty result and setting the pre-selection does
 * nothing.
 */
#include "Platform/Editor/Selection.h"

#include <unordered_set>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/Ucs.h"

namespace {

// An id that no longer opens as an entity drops out here even when the filter is empty, so callers
// need not check for erased ones.
SelectionSet Filtered(SelectionSet entities, const ValueList& filter) {
    std::erase_if(entities, [&](GcDbObjectId id) {
        const auto* entity = Peek<GcDbEntity>(id);
        return !entity || !MatchesFilter(*entity, filter);
    });
    return entities;
}

SelectionSet EntitiesOf(GcDbObjectId space) {
    const auto* block = Peek<GcDbBlockTableRecord>(space);
    return block ? block->entityIds() : SelectionSet();
}

}  // namespace

SelectionSet gcedSSGetAll(const ValueList& filter) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database) return {};
    SelectionSet all;
    for (const GcDbObjectId layout : LayoutIds(*database)) {
        const SelectionSet entities = Filtered(EntitiesOf(Peek<GcDbLayout>(layout)->blockTableRecordId()), filter);
        all.insert(all.end(), entities.begin(), entities.end());
    }
    return all;
}

SelectionSet gcedSSGetPrevious(const ValueList& filter) {
    return curDoc() ? Filtered(curDoc()->state().previous, filter) : SelectionSet();
}

SelectionSet gcedSSGetBox(const GcGePoint3d& corner, const GcGePoint3d& opposite, BoxMode mode,
                          const ValueList& filter) {
    if (!curDoc()) return {};
    const GcGeExtents box(gcedTrans(corner, kUcs, kWcs), gcedTrans(opposite, kUcs, kWcs));
    return Filtered(curDoc()->state().FreshIndex().InBox(box, mode), filter);
}

GcDbObjectId gcedEntityAt(const GcGePoint3d& point) {
    if (!curDoc()) return {};
    return curDoc()->state().FreshIndex().Pick(gcedTrans(point, kUcs, kWcs), editor::PickAperture());
}

SelectionSet gcedSSGetFirst() {
    return curDoc() ? WithoutErased(curDoc()->state().pickfirst) : SelectionSet();
}

// Ids of other drawings, ids that do not open as entities and repeats are left out, the first
// mention keeping its place: {a, b, a} becomes {a, b}.
void gcedSSSetFirst(const SelectionSet& entities) {
    if (!curDoc()) return;
    SelectionSet distinct;
    std::unordered_set<GcDbObjectId> seen;
    for (const GcDbObjectId id : entities)
        if (id.database() == curDoc()->database() && Peek<GcDbEntity>(id) && seen.insert(id).second)
            distinct.push_back(id);
    curDoc()->state().SetPickfirst(std::move(distinct));
    // Raised for an empty set too, so clearing the pre-selection counts as setting it.
    curDoc()->state().pickfirstWasSet = true;
}

SelectionSet gcdbEntitiesAfter(GcDbObjectId entity) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    SelectionSet entities = database ? EntitiesOf(database->currentSpaceId()) : SelectionSet();
    if (!entity) return entities;

    // The entity itself is not part of the result; after the last one the result is empty.
    if (const auto place = std::ranges::find(entities, entity); place != entities.end())
        return {place + 1, entities.end()};

    // It has been erased since, as by an explode. New entities have higher handles.
    const GcDbHandle handle = entity.handle();
    // With an erased entity of handle 2F, 2E is dropped and 30 stays.
    std::erase_if(entities, [&](GcDbObjectId id) { return id.handle() <= handle; });
    return entities;
}
