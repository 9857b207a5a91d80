#include "Platform/Database/Dxf/SymbolLoader.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Text.h"

namespace dxf {
namespace {

// R12 writes the two spaces with "$", and R13 in capitals.
std::wstring ModernName(TableKind table, std::wstring name) {
    if (table != TableKind::kBlock || !(name.starts_with(L'$') || name.starts_with(L'*'))) return name;
    for (const std::wstring_view space : {kModelSpaceName, kPaperSpaceName}) {
        if (EqualsNoCase(name.substr(1), space.substr(1))) return std::wstring(space);
    }
    return name;
}

}  // namespace

GcDbObjectId SymbolLoader::idOf(GcDbHandle handle) {
    return database_.reserveId(handle);
}

GcDbObjectId SymbolLoader::symbolNamed(TableKind table, std::string_view rawName) {
    const auto index = static_cast<size_t>(table);
    auto& [lastName, lastId] = lastNamed_[index];
    if (lastId && lastName == rawName) return lastId;
    GcDbObjectId& id = idsByRawName_[index][rawName];
    lastName = rawName;
    if (id) return lastId = id;

    const std::wstring name = ModernName(table, decoder.decode(rawName));
    id = database_.table(table).getAt(name);
    if (id) return lastId = id;

    auto record = Downcast<GcDbSymbolTableRecord>(CreateObject({kTableNames[index], 0, {}}));
    record->setSymbol({name});
    id = add(std::move(record), {});
    undefined_.insert(id);
    return lastId = id;
}

bool SymbolLoader::define(std::unique_ptr<GcDbSymbolTableRecord> record, GcDbHandle handle) {
    const TableKind kind = record->tableKind();
    record->setSymbol({ModernName(kind, record->name()), record->symbol().flags});
    // A style without a name stands for a file of shapes, and a split window is several viewports of one name.
    if (record->name().empty() && kind != TableKind::kTextStyle) return false;
    const GcDbObjectId namesake = database_.table(kind).getAt(record->name());
    if (!namesake || kind == TableKind::kViewport) {
        add(std::move(record), idOf(handle));
        return true;
    }
    if (undefined_.erase(namesake) == 0) return false;
    ObjectAt(namesake)->assignState(*record);
    database_.assignHandle(namesake, handle);
    return true;
}

GcDbObjectId SymbolLoader::add(std::unique_ptr<GcDbSymbolTableRecord> record, GcDbObjectId id) {
    GcDbSymbolTable& table = database_.table(record->tableKind());
    id = database_.adopt(std::move(record), id, table.objectId());
    table.attach(id);
    return id;
}

}  // namespace dxf
