// The store of the managed specifications: one xrecord per definition in the drawing's dictionary "QUORIN_MS", keyed
// by digits; the sets of specifications share the dictionary under keys that begin with "$". Nothing here shows a
// message: failures are results, and the caller tells the user in its own words.
//
//     SpecList all;
//     CSpecUtil::GetSpec(&all);                    // every definition, sorted by name
//     CSpecUtil::GetSpec(&sets, L'$');             // every set
//     CSpecUtil::GetSpec(&members, 0, nullptr, L"12;7");  // in that order, an empty record where one is missing
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/TypedValue.h"
#include "Tabulon/ManagedSpecs/SpecDefinition.h"
#include "Tabulon/ManagedSpecs/SpecKeys.h"

class GcDbDatabase;

namespace tabulon {

class CDialogSpecList;

using SpecList = std::vector<SpecDefinition>;

class CSpecUtil {
public:
    // With `prefix` 0 only definitions (keys that begin with a digit) are read, otherwise the keys that begin with
    // it. `ids` is a ";"-separated list of keys; the prefix is put in front of a listed key that lacks it. True when
    // the dictionary holds any xrecord; a null list only asks that.
    static bool GetSpec(SpecList* list, wchar_t prefix = 0, GcDbDatabase* database = nullptr,
                        std::wstring_view ids = {});
    // A definition by its key, parsed. False, and the record untouched, when there is none.
    static bool GetSpecById(SpecDefinition& spec, std::wstring_view id, GcDbDatabase* database = nullptr);
    // Writes under the key, which becomes the record's id.
    static bool SaveSpec(std::wstring_view key, SpecDefinition& spec);
    // The same without touching the id; the numeric key, 0 on failure.
    static int WriteSpec(std::wstring_view key, const SpecDefinition& spec);
    // A record without an id gets a free key and loses its "Handle=": it owns no drawn table yet. The numeric key,
    // 0 on failure.
    static int AddSpec(SpecDefinition& spec);
    static bool DeleteSpec(std::wstring_view key);
    // The numeric key of the first definition of that name, letter case aside; 0 when none. A name with "{" also
    // finds one stored with "[" and "]" in their place. Sets are never found.
    static int FindSpecByName(std::wstring_view name);
    static int IdToNumber(std::wstring_view key);
    static ValueList BuildSpecChain(const SpecDefinition& spec);
    static void ReadSpecChain(const ValueList& chain, SpecDefinition& spec);

    // Hands the flagged constructions of the definition to the specification list before it gathers.
    static void ApplyKonstrToSpecList(const SpecDefinition& spec, CDialogSpecList& list);
    // The modal column-flag dialog on a "Chspec=" text, showing the form at that index of the row editor's list.
    // True, and the text rewritten, after OK.
    static bool EditColumnFlags(std::wstring& flags, int formIndex);
};

}  // namespace tabulon
