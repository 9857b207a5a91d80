/*
 * Builds entities, block definitions and table records from lists of group codes, one list per
 * call. What takes several lists is kept between calls in one static state: an open block, and an
 * owner that is waiting for its attributes or vertices. Each list is sent by its type to a
 * function that begins, extends or completes one of these. A finished entity goes into the open
 * block if there is one, otherwise straight to the current space. A refused list clears the whole
 * state, so a sequence has to be started again from its first list.
 */
#include "Platform/Editor/Commands/EntityMaking.h"

#include <algorithm>
#include <utility>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/EntityValues.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Vertex.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Text.h"

namespace {

constexpr int kAttributesFollow = 66;

// Gathers the entities up to "ENDBLK"; the block table isn't touched until then.
struct UnfinishedBlock {
    std::wstring name;
    GcGePoint3d origin;
    EntityList entities{};
};

// Nothing enters the drawing before it is complete.
struct Unfinished {
    GcDbObjectId drawing;  // its model space; what was begun in another drawing is abandoned
    std::optional<UnfinishedBlock> block{};
    std::unique_ptr<GcDbEntity> owner{};  // of the attributes or vertices that follow
};

// There is one state for all drawings, tied to the one it was begun in by the id of its model
// space. A call for another drawing starts it afresh.
Unfinished& UnfinishedIn(const GcDbDatabase& database) {
    static Unfinished unfinished;
    if (unfinished.drawing != database.modelSpaceId()) unfinished = {database.modelSpaceId()};
    return unfinished;
}

// An empty value when the list has none with that code.
TypedValue ValueOf(const ValueList& values, int code) {
    const TypedValue* found = FindValue(values, code);
    return found ? *found : TypedValue();
}

EntMakeResult Accepted(GcDbObjectId id = {}) {
    return {true, id, {}};
}

EntMakeResult BeginBlock(Unfinished& unfinished, const ValueList& values) {
    // The flags are bits, so the anonymous one is found among others. The name in the list is then
    // ignored and not checked.
    const bool anonymous = (ValueOf(values, kDxfInt16).asInt() & GcDbBlockTableRecord::kAnonymous) != 0;
    const std::wstring name = anonymous ? std::wstring(kAnonymousBlockName) : ValueOf(values, kDxfName).asText();
    if (!anonymous && !IsValidSymbolName(name)) return {};
    unfinished.block = UnfinishedBlock{name, ValueOf(values, kDxfPoint).asPoint()};
    return Accepted();
}

// Guards against a block that would contain itself: if B contains A, a new definition of A that
// inserts B must be refused.
bool ShowsBlock(const EntityList& entities, GcDbObjectId blockId) {
    return std::ranges::any_of(entities, [&](const std::unique_ptr<GcDbEntity>& entity) {
        const auto* reference = entity->as<GcDbBlockReference>();
        const auto* shown = reference ? Peek<GcDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
        return shown && shown->containsBlock(blockId);
    });
}

// A block of the same name is defined anew.
EntMakeResult EndBlock(GcDbDatabase& database, UnfinishedBlock block) {
    // An anonymous block is never looked up, so it always gets a new record.
    const GcDbObjectId existing =
        block.name == kAnonymousBlockName ? GcDbObjectId() : database.blockTable().getAt(block.name);
    // Comes before the record is opened and emptied, so a refusal leaves the old definition whole.
    if (existing && ShowsBlock(block.entities, existing)) return {};
    const auto record =
        existing ? Open<GcDbBlockTableRecord>(existing, kForWrite) : database.blockTable().add(block.name);
    if (!record) return {};
    // A known block keeps its record and so its id, by which the references in the drawing find
    // it; only the contents are exchanged.
    record->eraseEntities();
    record->setOrigin(block.origin);
    for (auto& entity : block.entities) record->appendEntity(std::move(entity));
    // The name is read back from the record, since the caller can't know that of an anonymous
    // block.
    return {true, record.id(), record->name()};
}

EntMakeResult MakeTableRecord(GcDbDatabase& database, const ValueList& values) {
    auto record = TableRecordFromValues(values, database);
    if (!record || !IsValidSymbolName(record->name())) return {};
    // The table has to be found first, as the next line gives the record away.
    GcDbSymbolTable& table = database.table(record->tableKind());
    const auto added = table.add(std::move(record));
    return added ? Accepted(added.id()) : EntMakeResult();
}

EntMakeResult Finish(GcDbDatabase& database, Unfinished& unfinished, std::unique_ptr<GcDbEntity> entity) {
    // Inside a block the entity is accepted without an id, as it isn't in the drawing yet.
    if (!unfinished.block) return Accepted(database.appendToCurrentSpace(std::move(entity)).id());
    unfinished.block->entities.push_back(std::move(entity));
    return Accepted();
}

// Attributes go with a block reference, 2D vertices with a 2D polyline; an owner of any other kind
// takes 3D polyline vertices.
bool BelongsTo(const GcDbEntity& part, const GcDbEntity& owner) {
    if (owner.isKindOf<GcDbBlockReference>()) return part.isKindOf<GcDbAttribute>();
    return owner.isKindOf<GcDb2dPolyline>() ? part.isKindOf<GcDb2dVertex>() : part.isKindOf<GcDb3dPolylineVertex>();
}

EntMakeResult MakeEntity(GcDbDatabase& database, Unfinished& unfinished, const ValueList& values) {
    std::unique_ptr<GcDbEntity> entity = EntityFromValues(values, database, unfinished.owner.get());
    if (!entity) return {};
    entity->setDatabaseDefaults(database);

    if (unfinished.owner) {
        if (!BelongsTo(*entity, *unfinished.owner)) return {};
        unfinished.owner->subEntityList()->append(*unfinished.owner, std::move(entity));
        return Accepted();
    }
    // Without an owner, an attribute or a vertex has nothing to belong to.
    if (entity->isKindOf<GcDbAttribute>() || entity->dxfName() == L"VERTEX") return {};
    // A "POLYLINE" waits for its vertices whatever its 66 says. An "INSERT" waits only if 66 isn't
    // 0; otherwise it is finished at once.
    if (entity->dxfName() == L"POLYLINE" ||
        (entity->subEntities() && ValueOf(values, kAttributesFollow).asInt() != 0)) {
        unfinished.owner = std::move(entity);
        return Accepted();
    }
    return Finish(database, unfinished, std::move(entity));
}

EntMakeResult Make(GcDbDatabase& database, Unfinished& unfinished, const ValueList& values) {
    const std::wstring type = ToUpper(ValueOf(values, kDxfStart).asText());
    if (type.empty()) return {};
    if (type == L"LAYER" || type == L"STYLE") return MakeTableRecord(database, values);
    if (type == L"BLOCK") return BeginBlock(unfinished, values);
    if (type == L"ENDBLK") {
        // An owner still waiting for its "SEQEND" isn't in the block yet, so the block can't be
        // closed over it.
        if (!unfinished.block || unfinished.owner) return {};
        // The exchange empties the state as it hands the block over, so later entities go to the
        // current space again.
        return EndBlock(database, *std::exchange(unfinished.block, std::nullopt));
    }
    // Moving the owner out leaves it null, which ends the sequence. For "INSERT", "ATTRIB",
    // "SEQEND" outside a block, it is this last call that returns the id.
    if (type == L"SEQEND")
        return unfinished.owner ? Finish(database, unfinished, std::move(unfinished.owner)) : EntMakeResult();
    return MakeEntity(database, unfinished, values);
}

}  // namespace

EntMakeResult gcdbEntMake(const ValueList& values) {
    GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database) return {};
    Unfinished& unfinished = UnfinishedIn(*database);
    EntMakeResult result = Make(*database, unfinished, values);
    if (!result) unfinished = {unfinished.drawing};
    return result;
}
