// Forgiving helpers for wide text. None of them throws: positions and counts are clamped to the text. Letter case is
// folded for Latin, Greek and Cyrillic, whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f";

inline int Length(std::wstring_view text) {
    return static_cast<int>(text.size());
}

std::wstring Left(std::wstring_view text, int count);
std::wstring Right(std::wstring_view text, int count);
std::wstring Mid(std::wstring_view text, int first);
std::wstring Mid(std::wstring_view text, int first, int count);
// L'\0' outside the text.
wchar_t CharAt(std::wstring_view text, int index);

// Remove any of `characters` from the ends.
std::wstring Trim(std::wstring_view text, std::wstring_view characters = kWhiteSpace);
std::wstring TrimLeft(std::wstring_view text, std::wstring_view characters = kWhiteSpace);
std::wstring TrimRight(std::wstring_view text, std::wstring_view characters = kWhiteSpace);

// Positions are -1 when there is no match.
int Find(std::wstring_view text, std::wstring_view what, int from = 0);
int Find(std::wstring_view text, wchar_t what, int from = 0);
int FindNoCase(std::wstring_view text, std::wstring_view what, int from = 0);
int FindOneOf(std::wstring_view text, std::wstring_view characters);
int ReverseFind(std::wstring_view text, wchar_t what);
bool Contains(std::wstring_view text, std::wstring_view what);
bool ContainsNoCase(std::wstring_view text, std::wstring_view what);

// The part before, or after, the first separator. Without one: the whole text, or nothing.
std::wstring Before(std::wstring_view text, std::wstring_view separator);
std::wstring After(std::wstring_view text, std::wstring_view separator);

// Replaces every occurrence; an empty `from` changes nothing.
[[nodiscard]] std::wstring Replace(std::wstring_view text, std::wstring_view from, std::wstring_view to);
[[nodiscard]] std::wstring RemoveChars(std::wstring_view text, std::wstring_view characters);

// Every piece between separators, empty ones too; an empty text has no pieces.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator);
// The non-empty runs between any of the delimiters.
std::vector<std::wstring> Tokenize(std::wstring_view text, std::wstring_view delimiters);
// Lines ended by LF or CR LF, without their ends; a last line needs no end.
std::vector<std::wstring> SplitLines(std::wstring_view text);
std::wstring Join(const std::vector<std::wstring>& pieces, std::wstring_view separator);

wchar_t ToUpper(wchar_t character);
wchar_t ToLower(wchar_t character);
[[nodiscard]] std::wstring ToUpper(std::wstring_view text);
[[nodiscard]] std::wstring ToLower(std::wstring_view text);
bool IsLetter(wchar_t character);
bool IsDigit(wchar_t character);
bool IsSpace(wchar_t character);

// Comparisons give a negative number, zero or a positive number.
int CompareNoCase(std::wstring_view a, std::wstring_view b);
// As a person sorts names: without case, and runs of digits by their value ("К2" before "К10").
int CompareNatural(std::wstring_view a, std::wstring_view b);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);
bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix);

// For maps and sets whose keys match without case.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return CompareNoCase(a, b) < 0; }
};
