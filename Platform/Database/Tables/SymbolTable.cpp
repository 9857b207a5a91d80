/*
 * Keeps the named records of a table and finds them by name in any letter case. The index maps
 * upper-case names to ids and is refreshed when a record is attached, given a symbol or restored.
 * Renaming and erasing leave old entries behind, so getAt checks each hit against the record
 * itself. A record outside a database has no table, and its name is checked for duplicates only
 * when it is added.
 */
#include "Platform/Database/Tables/SymbolTable.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Os/Text.h"

namespace {

constexpr std::size_t kMaxNameLength = 255;

GcDbSymbolTable* TableOf(const GcDbSymbolTableRecord& record) {
    GcDbDatabase* database = record.database();
    return database ? &database->table(record.tableKind()) : nullptr;
}

bool IsAnonymousPrefix(std::wstring_view name) {
    return name.size() == 2 && name.front() == L'*';
}

}  // namespace

bool IsValidSymbolName(std::wstring_view name) {
    return !Trim(name).empty() && name.size() <= kMaxNameLength &&
           name.find_first_of(L"<>/\\\":;?*|,=`") == std::wstring_view::npos &&
           std::ranges::none_of(name, [](wchar_t character) { return character < L' '; });
}

std::wstring SymbolName(GcDbObjectId recordId) {
    // Opens erased records too, so their names can still be told.
    const auto record = Open<GcDbSymbolTableRecord>(recordId, kForRead, kEvenIfErased);
    return record ? record->name() : std::wstring();
}

ErrorStatus GcDbSymbolTableRecord::setName(std::wstring_view name) {
    if (!acceptsName(name)) return eInvalidSymbolTableName;
    std::wstring newName(name);
    if (GcDbSymbolTable* table = TableOf(*this)) {
        // A standard record may change only the case of its name, as from "Standard" to
        // "STANDARD".
        if (isStandard() && !EqualsNoCase(name, symbol_.name)) return eNotApplicable;
        if (IsAnonymousPrefix(name)) newName = table->unusedName(name);
        const GcDbObjectId holder = table->getAt(newName);
        // Finding the record itself is no clash, which lets it change the case of its own name.
        if (holder && holder != objectId()) return eDuplicateRecordName;
    }
    setSymbol({std::move(newName), symbol_.flags});
    return eOk;
}

bool GcDbSymbolTableRecord::isDependent() const {
    return hasFlag(SymbolRecordData::kDependent) || Contains(symbol_.name, L"|");
}

bool GcDbSymbolTableRecord::isStandard() const {
    return false;
}

void GcDbSymbolTableRecord::setSymbol(SymbolRecordData symbol) {
    assertWriteEnabled();
    symbol_ = std::move(symbol);
    // Does nothing before the record is in a database; attach indexes it then.
    if (GcDbSymbolTable* table = TableOf(*this)) table->index(*this);
}

void GcDbSymbolTableRecord::setFlag(int flag, bool on) {
    assertWriteEnabled();
    symbol_.flags = on ? symbol_.flags | flag : symbol_.flags & ~flag;
}

bool GcDbSymbolTableRecord::acceptsName(std::wstring_view name) const {
    return IsValidSymbolName(name);
}

bool GcDbSymbolTableRecord::canBeErased() const {
    return !isStandard();
}

void GcDbSymbolTableRecord::onRestored() {
    if (GcDbSymbolTable* table = TableOf(*this)) table->index(*this);
}

std::wstring_view GcDbSymbolTable::dxfName() const {
    return L"TABLE";
}

GcDbObjectId GcDbSymbolTable::getAt(std::wstring_view name) const {
    const auto found = idsByName_.find(ToUpper(name));
    if (found == idsByName_.end()) return {};
    // Only records that are gone for good leave the index, so its record may since have been erased or renamed.
    const auto* record = static_cast<const GcDbSymbolTableRecord*>(ObjectAt(found->second));
    // After a renaming from "A" to "B" the entry for "A" still leads to this record, and the
    // comparison turns it away.
    return !record->isErased() && EqualsNoCase(record->name(), name) ? found->second : GcDbObjectId();
}

Opened<GcDbSymbolTableRecord> GcDbSymbolTable::add(std::unique_ptr<GcDbSymbolTableRecord> record) {
    if (record->tableKind() != kind_) return eNotThatKindOfClass;
    if (record->name().empty()) return eInvalidSymbolTableName;
    // The number is drawn only here for a new record, because setName leaves a bare "*U" as it is
    // while there is no table.
    if (IsAnonymousPrefix(record->name())) record->setSymbol({unusedName(record->name()), record->symbol().flags});
    if (getAt(record->name())) return eDuplicateRecordName;
    auto added = database()->addObject(std::move(record), objectId());
    // Must follow addObject, as attach lists only an id that it can peek at.
    attach(added.id());
    return added;
}

void GcDbSymbolTable::attach(GcDbObjectId recordId) {
    if (const auto* record = Peek<GcDbSymbolTableRecord>(recordId)) {
        ids_.push_back(recordId);
        index(*record);
    }
}

std::wstring GcDbSymbolTable::unusedName(std::wstring_view prefix) {
    std::wstring name;
    do {
        // The counter is shared by all prefixes of the table: "*U" may get "*U1" and the next "*D"
        // then "*D2". Names already taken, such as loaded ones, are skipped.
        name = std::wstring(prefix) + std::to_wstring(++lastNumber_);
    } while (getAt(name));
    return name;
}

bool GcDbSymbolTable::canBeErased() const {
    return false;
}

void GcDbSymbolTable::forget(const std::function<bool(GcDbObjectId)>& isGone) {
    std::erase_if(ids_, isGone);
    // Both lists must be cleared of these ids, since getAt uses the object behind an entry without
    // a null check.
    std::erase_if(idsByName_, [&](const auto& entry) { return isGone(entry.second); });
}

void GcDbSymbolTable::index(const GcDbSymbolTableRecord& record) {
    // The latest record indexed under a name takes over its entry, so a new record can replace an
    // erased one of the same name.
    if (!record.isErased() && !record.name().empty()) idsByName_[ToUpper(record.name())] = record.objectId();
}
