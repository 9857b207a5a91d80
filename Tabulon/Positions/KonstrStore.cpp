/*
 * Keeps constructions and groups in named dictionaries of the drawing and turns their xrecords
 * into KonstrRecord values and back. FromXrecord and KonstrToRbChain are the two ends of that path
 * and must agree on the order of the values. A search by number goes straight to the dictionary
 * key, while a search by name or column walks a list of the records. Reading can have side
 * effects: ReadKonstrRecord may show a message and write a new construction, whereas
 * FindKonstrRecord only looks. The texts typed for single positions lie in further dictionaries,
 * one per construction and one for positions without any.
 */
#include "Tabulon/Positions/KonstrStore.h"

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Rows/BracketNames.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kPriorityMark = L"$";

// A value that is absent or is not a text gives the fallback, so a record with fewer values can
// still be read.
std::wstring TextAt(const ValueList& values, size_t index, std::wstring_view absent = {}) {
    return index < values.size() && values[index].code == kDxfText ? values[index].asText() : std::wstring(absent);
}

// Values 0 to 3 are the name, quantity, column and extra texts. Only the name is required. A
// missing quantity reads as "1", but a stored empty one stays empty. "$Балка" gives the name
// "Балка" with the priority set.
std::optional<KonstrRecord> FromXrecord(GcDbObjectId id, int number) {
    const auto* xrecord = Peek<GcDbXrecord>(id);
    if (!xrecord || xrecord->values().empty() || xrecord->values().front().code != kDxfText) return std::nullopt;
    const ValueList& values = xrecord->values();
    const std::wstring& storedName = values.front().asText();
    return KonstrRecord{TrimLeft(storedName, kPriorityMark),
                        number,
                        TextAt(values, 1, L"1"),
                        TextAt(values, 2),
                        ParseKonstrExtra(TextAt(values, 3)),
                        storedName.starts_with(kPriorityMark)};
}

std::wstring StoredName(const KonstrRecord& record) {
    return record.priority ? std::wstring(kPriorityMark) + record.name : record.name;
}

ValueList KonstrToRbChain(const KonstrRecord& record) {
    return {{kDxfText, StoredName(record)},
            {kDxfText, record.quantity},
            {kDxfText, record.columnText},
            {kDxfText, JoinKonstrExtra(record.extra)}};
}

// In the order of the dictionary.
KonstrList ReadUnsorted(std::wstring_view dictionary, GcDbDatabase* database) {
    KonstrList list;
    if (const auto opened = CDrawEntity::OpenNamedDictionary(dictionary, kForRead, database)) {
        for (const DictionaryEntry& entry : opened->entries()) {
            if (auto record = FromXrecord(entry.id, ToInt(entry.key))) list.push_back(std::move(*record));
        }
    }
    return list;
}

// When the write fails, the empty record that comes back has number 0: ChangeKolForKonstr treats
// it as a failure, and ReadKonstrRecord gives it the "not set" name.
KonstrRecord Recreate(int number) {
    const KonstrRecord record{Format(L"Конструкция_%d", number), number};
    MessageBox(
        L"Не найдена конструкция, к которой принадлежит позиция.\nВозможно позиция была скопирована из другого "
        L"файла.\nБудет создана новая позиция с названием: " +
        record.name);
    return WriteKonstrRecord(record) ? record : KonstrRecord{};
}

bool Matches(const KonstrRecord& record, std::wstring_view name, NameMatch match) {
    // The stored form with its "$" counts as the whole name too, so a caller may pass either form.
    if (EqualsNoCase(record.name, name) || EqualsNoCase(StoredName(record), name)) return true;
    if (match == NameMatch::kWhole) return false;
    return EqualsNoCase(match == NameMatch::kBracketName ? GetBracketName(record.name) : GetColumnTitle(record.name),
                        name);
}

}  // namespace

std::wstring JoinKonstrExtra(const KonstrExtra& extra) {
    return Join({extra.mass, extra.link, extra.note, extra.konstrNumber, extra.itemFile}, L"$");
}

KonstrExtra ParseKonstrExtra(std::wstring_view text) {
    std::vector<std::wstring> parts = Split(text, L'$');
    // Fixes the count at five, so the indexes below stay in range: "12$a" gives mass "12", link
    // "a" and three empty fields. Parts after the fifth are dropped.
    parts.resize(5);
    return {parts[0], parts[1], parts[2], parts[3], parts[4]};
}

KonstrList KonstrList::ReadAll(std::wstring_view dictionary, GcDbDatabase* database) {
    KonstrList list = ReadUnsorted(dictionary, database);
    // Records whose names compare equal keep the order of the dictionary, which decides which of
    // them a search meets first.
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return CompareNatural(a.name, b.name) < 0; });
    return list;
}

void KonstrList::AddNotSet() {
    push_back({GetKonstrNotSetText()});
}

std::wstring GetKonstrNotSetText(std::wstring_view dictionary) {
    return dictionary == kKonstrDict ? L"<Конструкция не задана>" : L"<Группа не задана>";
}

std::optional<KonstrRecord> FindKonstrRecord(int number, std::wstring_view dictionary) {
    if (number <= 0) return std::nullopt;
    return FromXrecord(CDrawEntity::OpenDictXrecord(std::to_wstring(number), dictionary).id(), number);
}

KonstrRecord ReadKonstrRecord(int number, std::wstring_view dictionary, bool create) {
    std::optional<KonstrRecord> found = FindKonstrRecord(number, dictionary);
    // Only a positive number in the construction dictionary is brought back. A missing group ends
    // up as the default record with number 0.
    if (!found && number > 0 && create && dictionary == kKonstrDict) found = Recreate(number);
    KonstrRecord record = found.value_or(KonstrRecord{});
    // A stored record with an empty name gets the "not set" text as well, but keeps its own
    // number.
    if (record.name.empty()) record.name = number == kSeveralKonstrs ? L"<...>" : GetKonstrNotSetText(dictionary);
    return record;
}

int WriteKonstrRecord(const KonstrRecord& record, std::wstring_view dictionary) {
    if (record.number <= 0) return kNoKonstr;
    auto xrecord = CDrawEntity::OpenDictXrecord(std::to_wstring(record.number), dictionary, kForWrite);
    if (!xrecord) return kNoKonstr;
    // Replaces the values as a whole, so the caller has to pass a complete record, not just the
    // changed field.
    xrecord->setValues(KonstrToRbChain(record));
    return record.number;
}

int FreeKonstrNumber() {
    // The free key is known only for constructions, so the loop steps on while either dictionary
    // has the number: from 5, with a group 5 and a construction 6, it reaches 7. It asks
    // FindKonstrRecord because ReadKonstrRecord would create the construction it is asked about.
    int number = ToInt(CDrawEntity::MakeFreeKey(kKonstrDict));
    while (FindKonstrRecord(number, kKonstrDict) || FindKonstrRecord(number, kGroupDict)) ++number;
    return number;
}

int CreateKonstrRecord(KonstrRecord record, std::wstring_view dictionary) {
    record.number = FreeKonstrNumber();
    return WriteKonstrRecord(record, dictionary);
}

bool ChangeKolForKonstr(int number, std::wstring_view quantity, std::wstring_view dictionary) {
    LogDebug("ChangeKolForKonstr");
    KonstrRecord record = ReadKonstrRecord(number, dictionary);
    if (record.number <= 0) return false;
    record.quantity = quantity;
    return WriteKonstrRecord(record, dictionary) != kNoKonstr;
}

bool EraseKonstrRecord(int number, std::wstring_view dictionary) {
    return CDrawEntity::EraseDictEntry(std::to_wstring(number), dictionary);
}

int FindKonstrNumber(std::wstring_view name, std::wstring_view dictionary, NameMatch match) {
    if (name.empty()) return kNoKonstr;
    for (const KonstrRecord& record : ReadUnsorted(dictionary, nullptr)) {
        if (Matches(record, name, match)) return record.number;
    }
    return kNoKonstr;
}

std::optional<KonstrRecord> FindKonstrByName(std::wstring_view text, std::wstring_view dictionary) {
    // The test also holds for an empty text, which therefore finds nothing.
    if (std::ranges::all_of(text, IsDigit)) return std::nullopt;
    for (KonstrRecord& record : KonstrList::ReadAll(dictionary)) {
        if (record.name == text || GetColumnTitle(record.name) == text) return std::move(record);
    }
    return std::nullopt;
}

std::optional<KonstrRecord> FindKonstrByColumnNumber(int preferredKonstr, int column, std::wstring_view dictionary) {
    std::optional<KonstrRecord> found;
    for (const KonstrRecord& record : KonstrList::ReadAll(dictionary)) {
        // The leading "-" is only a flag. Without the trim, "-3" would be read as a negative
        // number and would not match column 3.
        if (ToInt(TrimLeft(record.columnText, L" -")) != column) continue;
        found = record;
        // Each match replaces the one before, so without a record of the preferred construction
        // the last in name order remains. An empty number never counts as belonging to it.
        if (!record.extra.konstrNumber.empty() && ToInt(record.extra.konstrNumber) == preferredKonstr) break;
    }
    return found;
}

std::wstring GetGroupName(int number) {
    const std::wstring name = ReadKonstrRecord(number, kGroupDict).name;
    // The text must come from the same dictionary as the record, or "not set" would pass for a
    // real group name.
    return name == GetKonstrNotSetText(kGroupDict) ? L"" : name;
}

std::wstring GetUSpecDictName(int konstrNumber) {
    if (konstrNumber == kNoKonstr) return L"QUORIN_USPEC";
    ReadKonstrRecord(konstrNumber);  // brings a missing construction back
    return Format(L"QUORIN_USPEC-%d", konstrNumber);
}

std::optional<USpecRecord> ReadUSpecRecord(std::wstring_view posNumber, int konstrNumber) {
    const auto xrecord = CDrawEntity::OpenDictXrecord(posNumber, GetUSpecDictName(konstrNumber));
    if (!xrecord) return std::nullopt;
    const ValueList& values = xrecord->values();
    return USpecRecord{TextAt(values, 1), TextAt(values, 2), TextAt(values, 3), TextAt(values, 4)};
}

bool WriteUSpecRecord(std::wstring_view posNumber, int konstrNumber, const USpecRecord& record) {
    auto xrecord = CDrawEntity::OpenDictXrecord(posNumber, GetUSpecDictName(konstrNumber), kForWrite);
    if (!xrecord) return false;
    // The integer takes index 0, so the four texts stand at 1 to 4, where ReadUSpecRecord looks
    // for them.
    xrecord->setValues({{kDxfInt16, 0},
                        {kDxfText, record.name},
                        {kDxfText, record.designation},
                        {kDxfText, record.mass},
                        {kDxfText, record.note}});
    return true;
}

}  // namespace tabulon
