/*
 * Stores definitions as flat chains of eight texts in dictionary xrecords and turns them back into
 * SpecDefinition records. BuildSpecChain and ReadSpecChain walk the same field table, so writing
 * and reading agree on the order; all saving goes through the first and GetSpec reads through the
 * second. GetSpecById builds on GetSpec and also parses the record, which GetSpec itself does not
 * do. The last two functions pass settings on to dialogs: construction marks to the specification
 * list, and column flags to a modal row editor and back.
 */
#include "Tabulon/ManagedSpecs/SpecUtil.h"

#include <algorithm>
#include <optional>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

// The eight stored texts in the order of the chain; the first three carry group code 1, the rest 1000.
std::wstring SpecDefinition::*const kChainFields[] = {
    &SpecDefinition::m_strName,   &SpecDefinition::m_strArea,    &SpecDefinition::m_strId,
    &SpecDefinition::m_strLayers, &SpecDefinition::m_strKonstr,  &SpecDefinition::m_strGroup,
    &SpecDefinition::m_strParams, &SpecDefinition::m_strOptions,
};
// The position in the chain is all that identifies a text, so moving or inserting a field in the
// table above would make stored definitions read wrongly; this count has to match the table as
// well.
constexpr size_t kGroupOneFields = 3;

// Tells a definition from other xrecords in the dictionary. The test for an empty chain comes
// first because front() needs an element.
bool StartsWithGroupOne(const GcDbXrecord& record) {
    return !record.values().empty() && record.values().front().code == kDxfText;
}

// Without a prefix the key must begin with a digit, which keeps the "$" keys of the sets out of a
// plain listing.
bool IsWanted(std::wstring_view key, wchar_t prefix) {
    if (key.empty()) return false;
    return prefix ? key.front() == prefix : IsDigit(key.front());
}

}  // namespace

bool CSpecUtil::GetSpec(SpecList* list, wchar_t prefix, GcDbDatabase* database, std::wstring_view ids) {
    LogDebug("CSpecUtil::GetSpec");
    const auto dictionary = CDrawEntity::OpenNamedDictionary(kManagedSpecDict, kForRead, database);
    if (!dictionary) return false;
    const std::vector<DictionaryEntry> entries = dictionary->entries();
    // Counts every xrecord, whatever its key or content, so the result can be true while the list
    // receives nothing.
    const bool any = std::any_of(entries.begin(), entries.end(),
                                 [](const DictionaryEntry& entry) { return Peek<GcDbXrecord>(entry.id) != nullptr; });
    if (!list || !any) return any;
    const auto read = [&](std::wstring_view key, GcDbObjectId id) -> std::optional<SpecDefinition> {
        const auto* record = Peek<GcDbXrecord>(id);
        if (!record || !StartsWithGroupOne(*record) || !IsWanted(key, prefix)) return std::nullopt;
        SpecDefinition spec;
        ReadSpecChain(record->values(), spec);
        return spec;
    };
    std::vector<std::wstring> keys = SystemUtil::SplitText(ids, L';');
    if (keys.empty()) {
        // Equal names keep the order of the dictionary.
        const size_t first = list->size();
        // Whatever the caller already had in the list stays in front, and only the part appended
        // here is sorted.
        for (const DictionaryEntry& entry : entries) {
            if (std::optional<SpecDefinition> spec = read(entry.key, entry.id)) list->push_back(std::move(*spec));
        }
        std::stable_sort(list->begin() + static_cast<std::ptrdiff_t>(first), list->end(),
                         [](const SpecDefinition& a, const SpecDefinition& b) { return a.m_strName < b.m_strName; });
        return any;
    }
    // Each listed key is looked up, in the order of the list; a key listed twice counts at its first place.
    for (size_t index = 0; index < keys.size(); ++index) {
        std::wstring& key = keys[index];
        // The completed key is written back into the list of keys, so the comparison below sees
        // full keys: with the prefix "$", the text "5;$5" names one set, not two.
        if (prefix && CharAt(key, 0) != prefix) key.insert(key.begin(), prefix);
        const bool repeated = std::any_of(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(index),
                                          [&](const std::wstring& earlier) { return EqualsNoCase(earlier, key); });
        if (repeated) continue;
        const GcDbObjectId id = dictionary->getAt(key);
        // The record is judged by the key as the dictionary spells it, not as the caller wrote it.
        // A key that is not there gives a null id and no record.
        std::optional<SpecDefinition> spec = id ? read(dictionary->nameAt(id), id) : std::nullopt;
        if (!spec) continue;
        // The slot follows the position in the key list, counted from the start of the result, so
        // this form expects an empty list. For "12;7" without a record 12, slot 0 stays blank and
        // 7 lands in slot 1; for "12;12;7" slot 1 stays blank. Missing keys at the end add no
        // slot.
        if (list->size() <= index) list->resize(index + 1);
        (*list)[index] = std::move(*spec);
    }
    return any;
}

bool CSpecUtil::GetSpecById(SpecDefinition& spec, std::wstring_view id, GcDbDatabase* database) {
    LogDebug("CSpecUtil::GetSpecById");
    // An empty key must stop here, since GetSpec takes an empty list of keys as a request for all
    // definitions.
    if (id.empty()) return false;
    SpecList found;
    // The result is ignored because it speaks of the dictionary as a whole; only the list shows
    // whether this key was found. Prefix 0 means that the key of a set is not found here.
    GetSpec(&found, 0, database, id);
    if (found.empty()) return false;
    spec = found.front();
    spec.Parse();
    return true;
}

bool CSpecUtil::SaveSpec(std::wstring_view key, SpecDefinition& spec) {
    if (key.empty()) return false;
    auto record = CDrawEntity::OpenDictXrecord(key, kManagedSpecDict, kForWrite);
    if (!record) return false;
    // The id is one of the stored texts, so it has to be set before the chain is built. It is set
    // only once the record is open, which leaves the definition unchanged on failure.
    spec.m_strId = key;
    record->setValues(BuildSpecChain(spec));
    return true;
}

int CSpecUtil::WriteSpec(std::wstring_view key, const SpecDefinition& spec) {
    if (key.empty()) return 0;
    auto record = CDrawEntity::OpenDictXrecord(key, kManagedSpecDict, kForWrite);
    if (!record) return 0;
    // The id inside the chain is the one the definition carries, even if it differs from the key.
    record->setValues(BuildSpecChain(spec));
    return IdToNumber(key);
}

int CSpecUtil::AddSpec(SpecDefinition& spec) {
    // A definition that already has an id is written under it with its handle intact. For a new
    // one both changes must precede the writing, because id and parameters are part of the chain.
    if (spec.m_strId.empty()) {
        spec.m_strId = NewTimeStampId(0);
        SetParamValue(spec.m_strParams, kParamHandle, L"");
    }
    return WriteSpec(spec.m_strId, spec);
}

bool CSpecUtil::DeleteSpec(std::wstring_view key) {
    return !key.empty() && CDrawEntity::EraseDictEntry(key, kManagedSpecDict);
}

int CSpecUtil::FindSpecByName(std::wstring_view name) {
    const auto dictionary = CDrawEntity::OpenNamedDictionary(kManagedSpecDict);
    if (!dictionary) return 0;
    const bool braces = Contains(name, L"{");
    for (const DictionaryEntry& entry : dictionary->entries()) {
        const auto* record = Peek<GcDbXrecord>(entry.id);
        if (!record || !StartsWithGroupOne(*record)) continue;
        // The raw stored name is compared, without the bracket conversion of ReadSpecChain. That
        // is why a search for "A {2}" has to convert a stored "A [2]" itself.
        const std::wstring& stored = record->values().front().asText();
        if (EqualsNoCase(stored, name) ||
            (braces && EqualsNoCase(Replace(Replace(stored, L"[", L"{"), L"]", L"}"), name))) {
            // A set's key is no decimal number and so never counts as found.
            if (const int number = ToInt(entry.key); number != 0 && IsDigit(CharAt(entry.key, 0))) return number;
        }
    }
    return 0;
}

// Drops one leading character that is no digit, so "12" and "$12" both give 12; the number alone
// does not tell a definition from a set.
int CSpecUtil::IdToNumber(std::wstring_view key) {
    if (key.empty()) return 0;
    return ToInt(IsDigit(key.front()) ? key : key.substr(1));
}

ValueList CSpecUtil::BuildSpecChain(const SpecDefinition& spec) {
    ValueList chain;
    for (size_t i = 0; i < std::size(kChainFields); ++i) {
        chain.emplace_back(i < kGroupOneFields ? kDxfText : kDxfXdAsciiString, spec.*kChainFields[i]);
    }
    return chain;
}

void CSpecUtil::ReadSpecChain(const ValueList& chain, SpecDefinition& spec) {
    for (size_t i = 0; i < std::size(kChainFields) && i < chain.size(); ++i) {
        const TypedValue& value = chain[i];
        // Reading ends at the first value that is not text, and a short chain ends it too; the
        // fields not reached keep what the record held before.
        if (value.code != kDxfText && value.code != kDxfXdAsciiString) break;
        spec.*kChainFields[i] = value.asText();
    }
    // Definitions of the older format wrote the quantity-column count in square brackets.
    if (GetParamValue(spec.m_strParams, kParamVersion).empty()) {
        spec.m_strName = Replace(Replace(spec.m_strName, L"[", L"{"), L"]", L"}");
    }
}

// The first character of each item decides: "!" lists the construction separately, "+" counts it,
// "*" does both, and items with any other start are skipped. So "*5" enters construction 5 in both
// maps, with the quantity of its record as the count, or 0 if there is no such record.
void CSpecUtil::ApplyKonstrToSpecList(const SpecDefinition& spec, CDialogSpecList& list) {
    for (const std::wstring& item : SystemUtil::SplitText(spec.m_strKonstr, L';')) {
        const wchar_t mark = CharAt(item, 0);
        const bool separate = mark == L'!' || mark == L'*';
        const bool counted = mark == L'+' || mark == L'*';
        if (!separate && !counted) continue;
        const int number = ToInt(Mid(item, 1));
        const std::optional<KonstrRecord> record = FindKonstrRecord(number);
        if (separate) list.m_MapKonstrSeparate[number] = 0;
        if (counted) list.m_MapKonstrCount[number] = record ? SystemUtil::TextToDouble(record->quantity) : 0;
    }
}

}  // namespace tabulon

namespace tabulon {

// The column flags of "Chspec=" in their order: each is the state of one check box of the row editor.
constexpr int CDialogMain::*kChspecBoxes[] = {
    &CDialogMain::ZoneVisible, &CDialogMain::FormatVisible, &CDialogMain::PosVisible,  &CDialogMain::DesignationVisible,
    &CDialogMain::MassVisible, &CDialogMain::TotalVisible,  &CDialogMain::NoteVisible, &CDialogMain::XDataCode,
};

// The text is only read until the user confirms, so cancelling leaves it as it was.
bool CSpecUtil::EditColumnFlags(std::wstring& flags, int formIndex) {
    CDialogMainModal dialog;
    dialog.NoSave = 1;
    dialog.CaptionText = L"Установка флажков для столбцов спецификации";
    dialog.FormIndex = formIndex;
    for (size_t i = 0; i < std::size(kChspecBoxes); ++i) dialog.*kChspecBoxes[i] = GetFlagDigit(flags, int(i));
    if (dialog.DoModal() != IDOK) return false;
    // Starting from the default text gives the result its full length however short the old text
    // was. The loop then overwrites one character per box, so the default must have at least as
    // many characters as there are boxes. The clamp keeps each state a single digit from 0 to 2.
    flags = kDefaultChspec;
    for (size_t i = 0; i < std::size(kChspecBoxes); ++i)
        flags[i] = static_cast<wchar_t>(L'0' + std::clamp(dialog.*kChspecBoxes[i], 0, 2));
    return true;
}

}  // namespace tabulon
