// CDrawEntity: named dictionaries and their one-value entries.
#include "Platform/Database/Database.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

GcDbObjectId EntryId(GcDbObjectId dictionaryId, std::wstring_view key) {
    const auto* dictionary = Peek<GcDbDictionary>(dictionaryId);
    return dictionary ? dictionary->getAt(key) : GcDbObjectId();
}

GcDbObjectId RootId(const GcDbDatabase* database = nullptr) {
    if (!database) database = gcdbWorkingDatabase();
    return database ? database->namedObjectsDictionaryId() : GcDbObjectId();
}

template <class T>
Opened<T> OpenEntry(GcDbObjectId dictionaryId, std::wstring_view key, OpenMode mode) {
    if (const GcDbObjectId id = EntryId(dictionaryId, key); id || mode == kForRead) return Open<T>(id, mode);
    auto dictionary = Open<GcDbDictionary>(dictionaryId, kForWrite);
    return dictionary ? dictionary->setAt(key, std::make_unique<T>()) : Opened<T>(dictionary.status());
}

bool EraseEntry(GcDbObjectId dictionaryId, std::wstring_view key) {
    if (!Peek<GcDbDictionary>(dictionaryId)) return false;
    const GcDbObjectId id = EntryId(dictionaryId, key);
    return !id || CDrawEntity::EraseObject(id);
}

bool WriteValue(TypedValue value, std::wstring_view key, std::wstring_view dictionary) {
    auto record = CDrawEntity::OpenDictXrecord(key, dictionary, kForWrite);
    if (!record) return false;
    // Storing what is there already would mark the drawing as modified.
    if (ValueList values{std::move(value)}; values != record->values()) record->setValues(std::move(values));
    return true;
}

const TypedValue* ReadValue(int code, std::wstring_view key, std::wstring_view dictionary) {
    const auto* record = Peek<GcDbXrecord>(EntryId(EntryId(RootId(), dictionary), key));
    if (!record || record->values().empty() || record->values().front().code != code) return nullptr;
    return &record->values().front();
}

}  // namespace

Opened<GcDbDictionary> CDrawEntity::OpenNamedDictionary(std::wstring_view name, OpenMode mode, GcDbDatabase* database) {
    return OpenEntry<GcDbDictionary>(RootId(database), name, mode);
}

Opened<GcDbXrecord> CDrawEntity::OpenDictXrecord(std::wstring_view key, std::wstring_view dictionary, OpenMode mode,
                                                 GcDbDatabase* database) {
    return OpenEntry<GcDbXrecord>(OpenNamedDictionary(dictionary, mode, database).id(), key, mode);
}

bool CDrawEntity::EraseDictEntry(std::wstring_view key, std::wstring_view dictionary) {
    return EraseEntry(EntryId(RootId(), dictionary), key);
}

bool CDrawEntity::EraseNamedDictionary(std::wstring_view name) {
    return EraseEntry(RootId(), name);
}

std::wstring CDrawEntity::MakeFreeKey(std::wstring_view dictionary, std::wstring_view prefix, int hundredthsOffset) {
    const GcDbObjectId dictionaryId = EntryId(RootId(), dictionary);
    for (int number = ToInt(MakeTimeStamp(hundredthsOffset));; ++number) {
        if (std::wstring key = Format(L"%s%d", prefix, number); !EntryId(dictionaryId, key)) return key;
    }
}

ValueList CDrawEntity::ReadExtDictXrecord(const GcDbObject& object, std::wstring_view key) {
    const auto* record = Peek<GcDbXrecord>(ExtensionEntry(object, key));
    return record ? record->values() : ValueList();
}

bool CDrawEntity::AddExtensionXrecord(GcDbObjectId id, std::wstring_view key, std::wstring_view text) {
    auto object = Open(id, kForWrite);
    if (!object) return false;
    auto record = OpenEntry<GcDbXrecord>(object->createExtensionDictionary(), key, kForWrite);
    if (record) record->setValues({{kDxfText, text}});
    return static_cast<bool>(record);
}

bool CDrawEntity::WriteDictString(std::wstring_view text, std::wstring_view key, std::wstring_view dictionary) {
    return text != kMixedValue && WriteValue({kDxfText, text}, key, dictionary);
}

bool CDrawEntity::WriteDictInt(int value, std::wstring_view key, std::wstring_view dictionary) {
    return WriteValue({kDxfInt32, value}, key, dictionary);
}

bool CDrawEntity::WriteDictDouble(double value, std::wstring_view key, std::wstring_view dictionary) {
    return WriteValue({kDxfReal, value}, key, dictionary);
}

bool CDrawEntity::WriteDictObjectId(GcDbObjectId id, std::wstring_view key, std::wstring_view dictionary) {
    return WriteValue({kDxfXdAsciiString, IdToHandleText(id)}, key, dictionary);
}

std::optional<std::wstring> CDrawEntity::ReadDictString(std::wstring_view key, std::wstring_view dictionary) {
    const TypedValue* value = ReadValue(kDxfText, key, dictionary);
    return value ? std::optional(value->asText()) : std::nullopt;
}

std::optional<int> CDrawEntity::ReadDictInt(std::wstring_view key, std::wstring_view dictionary) {
    const TypedValue* value = ReadValue(kDxfInt32, key, dictionary);
    return value ? std::optional(value->asInt()) : std::nullopt;
}

std::optional<double> CDrawEntity::ReadDictDouble(std::wstring_view key, std::wstring_view dictionary) {
    const TypedValue* value = ReadValue(kDxfReal, key, dictionary);
    return value ? std::optional(value->asReal()) : std::nullopt;
}

std::optional<GcDbObjectId> CDrawEntity::ReadDictObjectId(std::wstring_view key, std::wstring_view dictionary) {
    const TypedValue* value = ReadValue(kDxfXdAsciiString, key, dictionary);
    return value ? std::optional(HandleTextToId(value->asText())) : std::nullopt;
}
