/*
 * Cuts the typed part out of a stored name by finding where the template's prefix ends and its
 * suffix begins, with placeholders replaced by the row's values.
 */
#include "Tabulon/Rows/FromPositions/NameParts.h"

#include "Platform/Os/Text.h"
#include "Tabulon/Rows/Values/NameTemplates.h"

namespace tabulon {

size_t FindTemplatePart(std::wstring_view piece, std::wstring_view text, size_t from, bool after,
                        const RowFields& row) {
    const std::wstring upper = ToUpper(piece);
    // A piece that is no placeholder is searched for literally, and with its case.
    std::wstring_view searched = piece;
    if (upper == L"[№ПРОФИЛЯ]")
        searched = row.NProf;
    else if (upper == L"[НАИМЕНОВАНИЕ]")
        searched = row.Name;
    else if (upper == L"[ДЛИНА]")
        searched = row.Len;
    else if (upper == L"[ОБОЗНАЧЕНИЕ]")
        searched = row.Oboz;
    else if (upper == L"[ГОСТ]")
        searched = row.GOST;
    if (from > text.size()) return std::wstring_view::npos;
    const size_t at = text.find(searched, from);
    if (at == std::wstring_view::npos) return at;
    return after ? at + searched.size() : at;
}

NameSplit SplitNameByTemplate(const RowFields& row, std::wstring_view storedName) {
    NameAffixes affixes;
    // Also fills affixes, which the searches below need.
    if (ComposeRowName(row, &affixes) == storedName) return {.whole = true};
    const size_t start = FindTemplatePart(affixes.prefix, storedName, 0, true, row);
    if (start == std::wstring_view::npos) return {};
    // With the prefix "Балка " the stored name "Балка L=600" gives start 6, and an end marker as
    // suffix leaves "L=600". Searching from start keeps end from falling before it.
    const size_t end = affixes.suffix == kNameEndMarker
                           ? storedName.size()
                           : FindTemplatePart(affixes.suffix, storedName, start, false, row);
    if (end == std::wstring_view::npos) return {};
    return {.part = Trim(storedName.substr(start, end - start))};
}

}  // namespace tabulon
