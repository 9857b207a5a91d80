/*
 * Splits a text in bracket notation into the name inside the brackets and the name before them,
 * and picks a column title from either the latter or the last word.
 */
#include "Tabulon/Rows/BracketNames.h"

#include "Platform/Os/Text.h"
#include "Tabulon/Assembly/KolExpression.h"

namespace tabulon {

bool HasBracketName(std::wstring_view text) {
    return Contains(After(text, L"["), L"]");
}

std::wstring GetBracketName(std::wstring_view text) {
    return HasBracketName(text) ? Before(After(text, L"["), L"]") : std::wstring(text);
}

std::wstring GetBracketNameNoBrace(std::wstring_view text) {
    // The cut comes first, so brackets inside the "{" part are not taken for the name.
    return GetBracketName(TrimRight(Before(text, L"{")));
}

std::wstring GetNameBeforeBracket(std::wstring_view text) {
    // Without a "$" the search gives -1, and the text is taken from its start.
    const std::wstring counted = Mid(text, Find(text, L'$') + 1);
    return Contains(counted, L"[") ? Before(counted, L"[") : TrimRight(counted, L"]");
}

std::optional<std::wstring> GetTitleBeforeBracket(std::wstring_view text) {
    std::wstring name = GetNameBeforeBracket(text);
    if (!HasBracketName(text) || name.empty() || CheckNumberText(name)) return std::nullopt;
    return name;
}

std::wstring GetColumnTitle(std::wstring_view text) {
    if (std::optional<std::wstring> title = GetTitleBeforeBracket(text)) return std::move(*title);
    // A text ending in a space is kept whole, since its last word would be empty; "Масса ед."
    // gives "ед.".
    return TrimRight(Mid(text, text.ends_with(L' ') ? 0 : ReverseFind(text, L' ') + 1), L"]");
}

}  // namespace tabulon
