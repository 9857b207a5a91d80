/*
 * Keeps the entries in one vector sorted by key without regard to case, which the binary search
 * behind lookups and changes by key depends on. An entry whose object is erased stays in the
 * vector, and the reading methods hide it by asking Peek. Adding erases the key's former object,
 * hands the new one to the database and then lists its id.
 */
#include "Platform/Database/Dictionary.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Os/Text.h"

namespace {

// Gives the first entry whose key is not less, which may be the end or another key: for "b" among
// "A" and "C" it is "C". Callers must therefore compare the key.
template <class Entries>
auto PlaceOf(Entries& entries, std::wstring_view key) {
    return std::ranges::lower_bound(entries, key, LessNoCase(), &DictionaryEntry::key);
}

}  // namespace

std::wstring_view GcDbDictionary::dxfName() const {
    return L"DICTIONARY";
}

GcDbObjectId GcDbDictionary::getAt(std::wstring_view key) const {
    const auto entry = PlaceOf(entries_, key);
    return entry != entries_.end() && EqualsNoCase(entry->key, key) && Peek(entry->id) ? entry->id : GcDbObjectId();
}

std::wstring GcDbDictionary::nameAt(GcDbObjectId id) const {
    const auto entry = std::ranges::find(entries_, id, &DictionaryEntry::id);
    return entry != entries_.end() && Peek(id) ? entry->key : std::wstring();
}

std::vector<DictionaryEntry> GcDbDictionary::entries() const {
    std::vector<DictionaryEntry> live;
    std::ranges::copy_if(entries_, std::back_inserter(live),
                         [](const DictionaryEntry& entry) { return Peek(entry.id); });
    return live;
}

ErrorStatus GcDbDictionary::add(std::wstring_view key, std::unique_ptr<GcDbObject> object) {
    if (key.empty()) return eInvalidInput;
    if (!database()) return eNoDatabase;
    // Must come before attach: afterwards the key would lead to the new object, and that would be
    // erased. Having nothing to erase is no failure.
    eraseAt(key);
    attach(key, database()->addUnopened(std::move(object), objectId()));
    return eOk;
}

bool GcDbDictionary::eraseAt(std::wstring_view key) {
    auto object = Open(getAt(key), kForWrite, kEvenIfLocked);
    return object && object->erase() == eOk;
}

void GcDbDictionary::attach(std::wstring_view key, GcDbObjectId id) {
    assertWriteEnabled();
    const auto place = PlaceOf(entries_, key);
    // The slot is reused even when its object is erased, so a key is listed once; the new spelling
    // of the key replaces the old.
    if (place != entries_.end() && EqualsNoCase(place->key, key)) {
        *place = {std::wstring(key), id};
    } else {
        entries_.insert(place, {std::wstring(key), id});
    }
}

void GcDbDictionary::detach(std::wstring_view key) {
    assertWriteEnabled();
    const auto place = PlaceOf(entries_, key);
    if (place != entries_.end() && EqualsNoCase(place->key, key)) entries_.erase(place);
}

void GcDbDictionary::visitIds(const IdVisitor& visit) {
    GcDbClass::visitIds(visit);
    // Hidden entries are visited too.
    for (DictionaryEntry& entry : entries_) visit(entry.id, IdRole::kOwned);
}

bool GcDbDictionary::canBeErased() const {
    return objectId() != database()->namedObjectsDictionaryId();
}

GcDbObjectId ExtensionEntry(const GcDbObject& object, std::wstring_view key) {
    const auto* dictionary = Peek<GcDbDictionary>(object.extensionDictionary());
    return dictionary ? dictionary->getAt(key) : GcDbObjectId();
}
