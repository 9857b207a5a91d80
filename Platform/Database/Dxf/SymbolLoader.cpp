#include "Platform/Database/Dxf/SymbolLoader.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

namespace dxf {
namespace {

constexpr wchar_t kBrokenLetter = L'\uFFFD';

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
    auto known = idsByRawName_[index].find(rawName);
    if (known == idsByRawName_[index].end()) known = idsByRawName_[index].emplace(rawName, GcDbObjectId()).first;
    lastName = known->first;
    GcDbObjectId& id = known->second;
    if (id) return lastId = id;

    const std::wstring name = ModernName(table, decoder.decode(rawName, 0, TextUse::kName));
    id = namesake(table, name, rawName);
    if (id) return lastId = id;

    auto record = Downcast<GcDbSymbolTableRecord>(CreateObject({kTableNames[index], 0, {}}));
    record->setSymbol({name});
    keepApart(*record, rawName);
    id = add(std::move(record), {}, rawName);
    undefined_.insert(id);
    return lastId = id;
}

std::optional<std::wstring> SymbolLoader::recordName(TableKind table, std::string_view rawName) {
    // An application that only XData names is registered all the same; here, by its spelling, so that it is not
    // taken for another whose name reads the same.
    if (table == TableKind::kRegApp) symbolNamed(table, rawName);
    const auto& ids = idsByRawName_[static_cast<size_t>(table)];
    const auto found = ids.find(rawName);
    if (found == ids.end() || !found->second) return std::nullopt;
    return static_cast<const GcDbSymbolTableRecord*>(ObjectAt(found->second))->name();
}

bool SymbolLoader::define(std::unique_ptr<GcDbSymbolTableRecord> record, GcDbHandle handle, std::string_view rawName) {
    const TableKind kind = record->tableKind();
    record->setSymbol({ModernName(kind, record->name()), record->symbol().flags});
    // A style without a name stands for a file of shapes, and a split window is several viewports of one name.
    if (record->name().empty() && kind != TableKind::kTextStyle) return false;
    if (kind == TableKind::kViewport) {
        add(std::move(record), idOf(handle), rawName);
        return true;
    }
    // A name that was used before it was defined has its record, perhaps under a name of its own already.
    const auto& used = idsByRawName_[static_cast<size_t>(kind)];
    const auto usedBefore = used.find(rawName);
    const GcDbObjectId namesake =
        usedBefore != used.end() ? usedBefore->second : this->namesake(kind, record->name(), rawName);
    if (!namesake) {
        keepApart(*record, rawName);
        add(std::move(record), idOf(handle), rawName);
        return true;
    }
    if (undefined_.erase(namesake) == 0) return false;
    auto* taken = static_cast<GcDbSymbolTableRecord*>(ObjectAt(namesake));
    record->setSymbol({taken->name(), record->symbol().flags});
    taken->assignState(*record);
    database_.assignHandle(namesake, handle);
    return true;
}

// The record that the name read from the file stands for, if there is one yet. A name with a broken letter stands
// only for the record of the very same spelling.
GcDbObjectId SymbolLoader::namesake(TableKind table, const std::wstring& name, std::string_view rawName) const {
    const GcDbObjectId id = database_.table(table).getAt(name);
    const auto spelling = id ? brokenSpellings_.find(id) : brokenSpellings_.end();
    return spelling == brokenSpellings_.end() || spelling->second == rawName ? id : GcDbObjectId();
}

// A record whose name another record of its table has already, though spelt otherwise, gets a name nobody has. A name
// that the file spells whole is the record's own, though: the record that held it, whose name was broken or given
// for a clash, takes another.
void SymbolLoader::keepApart(GcDbSymbolTableRecord& record, std::string_view rawName) {
    const std::wstring name = record.name();
    if (name.find(kBrokenLetter) == std::wstring::npos) return;
    const GcDbSymbolTable& table = database_.table(record.tableKind());
    const GcDbObjectId holder = table.getAt(name);
    if (!holder) return;
    std::wstring ownName;
    for (int number = 2; ownName.empty() || table.getAt(ownName); ++number) ownName = Format(L"%s (%d)", name, number);
    if (!rawName.empty() && ToUtf8(name) == rawName) {
        auto* held = static_cast<GcDbSymbolTableRecord*>(ObjectAt(holder));
        held->setSymbol({ownName, held->symbol().flags});
        if (onNameTaken) onNameTaken(record.tableKind(), name, ownName);
        return;
    }
    record.setSymbol({ownName, record.symbol().flags});
    if (onNameClash) onNameClash(record.tableKind(), name, ownName);
}

GcDbObjectId SymbolLoader::add(std::unique_ptr<GcDbSymbolTableRecord> record, GcDbObjectId id,
                               std::string_view rawName) {
    const TableKind kind = record->tableKind();
    const bool broken = record->name().find(kBrokenLetter) != std::wstring::npos;
    GcDbSymbolTable& table = database_.table(kind);
    id = database_.adopt(std::move(record), id, table.objectId());
    table.attach(id);
    // Its name may be one of its own, which only the spelling finds.
    if (broken && !rawName.empty()) {
        brokenSpellings_.emplace(id, rawName);
        idsByRawName_[static_cast<size_t>(kind)].emplace(rawName, id);
    }
    return id;
}

}  // namespace dxf
