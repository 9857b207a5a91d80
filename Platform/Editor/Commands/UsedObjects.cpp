/*
 * Gathers the ids of the objects that a drawing still refers to. The set starts with the standard
 * records, then takes what the header variables name, and then what each living object points to
 * by id, handle or name. Names and handles are turned into ids through the drawing's own tables.
 * Lookups may put a null id into the set, and nothing in the drawing is changed.
 */
#include "Platform/Editor/Commands/UsedObjects.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/Kept.h"
#include "Platform/Database/Foreign/ForeignObject.h"

namespace commands {
namespace {

using IdSet = std::unordered_set<GcDbObjectId>;

enum NameCode { kLinetypeName = 6, kTextStyleName = 7, kXDataLayerName = 1003 };

IdSet StandardRecords(const GcDbDatabase& database) {
    return {database.layerZero(),
            database.byLayerLinetype(),
            database.byBlockLinetype(),
            database.continuousLinetype(),
            database.table(TableKind::kTextStyle).getAt(L"Standard"),
            database.table(TableKind::kDimStyle).getAt(L"Standard")};
}

void AddUsedByHeader(const GcDbDatabase& database, IdSet& used) {
    for (const HeaderVariable& variable : database.variables()) {
        // Taken from every variable, whatever its kind; the tests below concern only the names.
        used.insert(variable.value.asId());
        // The arrow blocks and the text style of dimensions are given by name.
        if (!variable.name.starts_with(L"DIM") || variable.value.asText().empty()) continue;
        used.insert(database.table(TableKind::kBlock).getAt(variable.value.asText()));
        // An arrow may be given without the underscore of its block, so "DOT" is looked up as
        // "DOT" and as "_DOT". Which variable holds an arrow and which a style is not told apart,
        // so at worst too much is kept.
        used.insert(database.table(TableKind::kBlock).getAt(L'_' + variable.value.asText()));
        used.insert(database.table(TableKind::kTextStyle).getAt(variable.value.asText()));
    }
}

// An id is taken as it is; otherwise the group code decides in which table the text is looked up.
// Other codes refer to nothing and give a null id.
GcDbObjectId Referent(const GcDbDatabase& database, const TypedValue& item) {
    if (item.isId()) return item.asId();
    switch (item.code) {
        case kDxfXdHandle: return database.idFromHandle(GcDbHandle::fromText(item.asText()));
        case kDxfLayerName:
        case kXDataLayerName: return database.table(TableKind::kLayer).getAt(item.asText());
        case kLinetypeName: return database.table(TableKind::kLinetype).getAt(item.asText());
        case kTextStyleName: return database.table(TableKind::kTextStyle).getAt(item.asText());
        case kDxfName: return database.table(TableKind::kBlock).getAt(item.asText());
        default: return {};
    }
}

void AddUsedBy(GcDbObject& object, IdSet& used) {
    const auto use = [&](GcDbObjectId id) {
        const GcDbObject* target = ObjectAt(id);
        // An object's references to itself and to what it owns do not count, otherwise a table
        // would keep each of its records in use. Ids without an object are dropped.
        if (target && target != &object && target->ownerId() != object.objectId()) used.insert(id);
    };
    // visitIds hands out changeable ids, which is why the object is not const; here they are only
    // read.
    object.visitIds([&](GcDbObjectId& id, IdRole) { use(id); });
    const auto useAll = [&](const ValueList& items) {
        for (const TypedValue& item : items) use(Referent(*object.database(), item));
    };
    useAll(object.xData());
    if (const auto* foreign = object.as<GcDbForeignObject>()) useAll(foreign->data().values);
    if (const auto* foreign = object.as<GcDbForeignEntity>()) useAll(foreign->data().values);
    if (!object.keptCodes()) return;
    for (const KeptCodes::Code& kept : object.keptCodes()->codes) use(Referent(*object.database(), kept.value));
}

}  // namespace

IdSet UsedObjects(const GcDbDatabase& database) {
    IdSet used = StandardRecords(database);
    AddUsedByHeader(database, used);
    for (const GcDbObjectId id : database.objectIds()) {
        // Erased objects keep nothing in use, but unused living ones do: a layer used only by an
        // unused block leaves the set when it is computed again after the block is erased.
        if (id.isAlive()) AddUsedBy(*ObjectAt(id), used);
    }
    return used;
}

}  // namespace commands
