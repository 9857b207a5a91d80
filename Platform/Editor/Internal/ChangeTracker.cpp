/*
 * Collects database notifications between two calls of Publish and turns them into updates of the
 * pick index and calls to observers. Changes inside ordinary blocks are kept by block and traced
 * to the layout entities that show them at publication, since one edit may alter many references.
 * A flag for the whole drawing overrides the single entities.
 */
#include "Platform/Editor/Internal/ChangeTracker.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Document.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Os/Wildcard.h"

namespace editor {

namespace {

constexpr std::wstring_view kDisplayVariables = L"TILEMODE,CVPORT,ATTMODE,LTSCALE,FILLMODE,PDMODE,PDSIZE,LWDISPLAY";

// A change to one of these objects can alter the look of entities that send no notification
// themselves, so it counts as a change of the whole drawing.
bool ShapesEntities(const GcDbObject& object) {
    const auto* record = object.as<GcDbSymbolTableRecord>();
    if (!record) return object.isKindOf<GcDbSortentsTable>();
    const TableKind kind = record->tableKind();
    return kind == TableKind::kLayer || kind == TableKind::kLinetype || kind == TableKind::kTextStyle ||
           kind == TableKind::kDimStyle;
}

}  // namespace

ChangeTracker::ChangeTracker(GcApDocument& document, EntityIndex& index) : document_(document), index_(index) {
    Database().addReactor(this);
}

GcDbDatabase& ChangeTracker::Database() const {
    return *document_.database();
}

void ChangeTracker::objectAppended(GcDbDatabase&, const GcDbObject& object) {
    if (const auto* entity = object.as<GcDbEntity>()) NoteEntity(*entity);
    if (object.isKindOf<GcDbBlockTableRecord>()) newBlocks_.insert(object.objectId());
    if (object.isKindOf<GcDbSortentsTable>()) NoteEverything();
}

void ChangeTracker::objectModified(GcDbDatabase&, const GcDbObject& object) {
    if (const auto* entity = object.as<GcDbEntity>()) {
        NoteEntity(*entity);
    } else if (const auto* block = object.as<GcDbBlockTableRecord>()) {
        // Layout blocks are left out because their entities are noted one by one as they change.
        if (!block->isLayout()) changedBlocks_.insert(block->objectId());
    } else if (ShapesEntities(object)) {
        NoteEverything();
    }
}

void ChangeTracker::headerSysVarChanged(GcDbDatabase&, std::wstring_view name) {
    if (MatchesPattern(name, kDisplayVariables)) NoteEverything();
}

void ChangeTracker::NoteEntity(const GcDbEntity& entity) {
    const auto* block = Peek<GcDbBlockTableRecord>(entity.blockId());
    if (!block) return;
    if (block->isLayout()) {
        // An entity whose owner is not the layout's block is part of another entity, so its owner
        // is noted in its place.
        Note(entity.ownerId() == block->objectId() ? entity.objectId() : entity.ownerId());
    } else {
        changedBlocks_.insert(block->objectId());
    }
}

// An entity changed again and again between two publications is passed on once.
void ChangeTracker::Note(GcDbObjectId entity) {
    if (notedEntities_.insert(entity)) entities_.push_back(entity);
}

void ChangeTracker::Publish() {
    // Must come before the two sets are cleared, for it reads both and adds to entities_. When the
    // whole drawing is to be refreshed the walk would be wasted.
    if (!everything_) NoteReferencesToChangedBlocks();
    changedBlocks_.clear();
    newBlocks_.clear();

    // Taken out before anyone is told, so that a change made by an observer lands in the next
    // batch and does not disturb the loop below.
    const std::vector<GcDbObjectId> entities = std::exchange(entities_, {});
    notedEntities_.clear();
    if (std::exchange(everything_, false)) {
        index_.Forget();
        NotifyObservers(&EditorObserver::OnDrawingChanged, document_);
        return;
    }
    for (const GcDbObjectId entity : entities) {
        // The index comes first, so that an observer that picks from it already finds the entity's
        // new state.
        index_.Update(entity);
        NotifyObservers(&EditorObserver::OnEntityChanged, document_, entity);
    }
}

void ChangeTracker::NoteReferencesToChangedBlocks() {
    // Whatever shows a new block has itself been added or changed.
    std::erase_if(changedBlocks_, [&](GcDbObjectId block) { return newBlocks_.contains(block); });
    if (changedBlocks_.empty()) return;

    // Shared by the walks of all layouts, so a block's contents are examined once however many
    // references show it.
    std::unordered_map<GcDbObjectId, bool> knownBlocks;
    for (const GcDbObjectId layoutId : LayoutIds(Database())) {
        const auto* space = Peek<GcDbBlockTableRecord>(Peek<GcDbLayout>(layoutId)->blockTableRecordId());
        if (!space) continue;
        for (const GcDbObjectId entity : space->entityIds())
            if (ShowsChangedBlock(entity, knownBlocks)) Note(entity);
    }
}

// Follows references downwards. If a layout shows A, A holds a reference to B and B has changed,
// the call for B returns true at once, A is remembered as true, and the layout's reference to A is
// noted.
bool ChangeTracker::ShowsChangedBlock(GcDbObjectId entity, std::unordered_map<GcDbObjectId, bool>& knownBlocks) const {
    const auto* reference = Peek<GcDbBlockReference>(entity);
    if (!reference) return false;
    const GcDbObjectId blockId = reference->blockTableRecord();
    if (changedBlocks_.contains(blockId)) return true;

    // Entered as unchanged first, which also ends the walk in a block that holds itself.
    if (const auto [known, isNew] = knownBlocks.try_emplace(blockId, false); !isNew) return known->second;
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    const auto shows = [&](GcDbObjectId nested) { return ShowsChangedBlock(nested, knownBlocks); };
    return knownBlocks[blockId] = block && std::ranges::any_of(block->entityIds(), shows);
}

}  // namespace editor
