/*
 * Cuts, searches, splits, folds and compares wide strings. Positions and counts are int: those out
 * of range are clamped, and a failed search gives -1. Upper and lower case come from ASCII rules
 * and the table kCaseRanges, not from the C locale, so the results do not vary with the user's
 * settings. IsLetter and the comparisons without case all rest on that folding.
 */
#include "Platform/Os/Text.h"

#include <algorithm>

namespace {

constexpr size_t kNone = std::wstring_view::npos;

// Negative positions become 0 and those past the end become the length, so substr cannot throw.
size_t Clamp(int position, std::wstring_view text) {
    return std::min(static_cast<size_t>(std::max(position, 0)), text.size());
}

int Position(size_t found) {
    return found == kNone ? -1 : static_cast<int>(found);
}

// Capital letters whose small forms lie at a fixed distance.
struct CaseRange {
    wchar_t first;
    wchar_t last;
    int toSmall;
};
// The Latin and Greek ranges are split to leave out the multiplication sign and the unassigned
// code before "Σ". Ranges must not overlap, as the first match wins.
constexpr CaseRange kCaseRanges[] = {{L'А', L'Я', 32}, {L'Ѐ', L'Џ', 80}, {L'Ґ', L'Ґ', 1}, {L'À', L'Ö', 32},
                                     {L'Ø', L'Þ', 32}, {L'Α', L'Ρ', 32}, {L'Σ', L'Ω', 32}};

// Takes the run of digits off the front of the text and returns it without leading zeros.
std::wstring_view TakeNumber(std::wstring_view& text) {
    const size_t end = std::min(text.find_first_not_of(L"0123456789"), text.size());
    std::wstring_view digits = text.substr(0, end);
    text.remove_prefix(end);
    // "007" leaves "7", and "000" leaves nothing.
    digits.remove_prefix(std::min(digits.find_first_not_of(L'0'), digits.size()));
    return digits;
}

// "ё" has its code after "я" but its place after "е".
int AlphabetOrder(wchar_t character) {
    const wchar_t small = ToLower(character);
    // Doubling the codes frees an odd place after each letter: "е" is 2154, "ё" 2155 and "ж" 2156.
    return small == L'ё' ? 2 * L'е' + 1 : 2 * small;
}

}  // namespace

std::wstring Left(std::wstring_view text, int count) {
    return std::wstring(text.substr(0, Clamp(count, text)));
}

std::wstring Right(std::wstring_view text, int count) {
    return std::wstring(text.substr(text.size() - Clamp(count, text)));
}

std::wstring Mid(std::wstring_view text, int first) {
    return std::wstring(text.substr(Clamp(first, text)));
}

std::wstring Mid(std::wstring_view text, int first, int count) {
    return Left(text.substr(Clamp(first, text)), count);
}

wchar_t CharAt(std::wstring_view text, int index) {
    // The zero outside the text lets callers test a character without checking the length first.
    return index >= 0 && index < Length(text) ? text[index] : L'\0';
}

std::wstring Trim(std::wstring_view text, std::wstring_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return TrimRight(text, characters);
}

std::wstring TrimLeft(std::wstring_view text, std::wstring_view characters) {
    return std::wstring(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::wstring TrimRight(std::wstring_view text, std::wstring_view characters) {
    // If every character is trimmed, npos + 1 wraps to 0 and the result is empty.
    return std::wstring(text.substr(0, text.find_last_not_of(characters) + 1));
}

int Find(std::wstring_view text, std::wstring_view what, int from) {
    return Position(text.find(what, std::max(from, 0)));
}

int Find(std::wstring_view text, wchar_t what, int from) {
    return Position(text.find(what, std::max(from, 0)));
}

int FindNoCase(std::wstring_view text, std::wstring_view what, int from) {
    // The loop stops where `what` no longer fits. An empty `what` is found at once if the start is
    // within the text.
    for (int at = std::max(from, 0); at + Length(what) <= Length(text); ++at) {
        if (StartsWithNoCase(text.substr(at), what)) return at;
    }
    return -1;
}

int FindOneOf(std::wstring_view text, std::wstring_view characters) {
    return Position(text.find_first_of(characters));
}

int ReverseFind(std::wstring_view text, wchar_t what) {
    return Position(text.rfind(what));
}

bool Contains(std::wstring_view text, std::wstring_view what) {
    return text.find(what) != kNone;
}

bool ContainsNoCase(std::wstring_view text, std::wstring_view what) {
    return FindNoCase(text, what) >= 0;
}

std::wstring Before(std::wstring_view text, std::wstring_view separator) {
    // Without the separator this is the whole text, whereas After gives an empty one.
    return std::wstring(text.substr(0, text.find(separator)));
}

std::wstring After(std::wstring_view text, std::wstring_view separator) {
    const size_t at = text.find(separator);
    return at == kNone ? std::wstring() : std::wstring(text.substr(at + separator.size()));
}

std::wstring Replace(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
    std::wstring result;
    // The search goes on behind each match and never looks at inserted text, so replacing "a" with
    // "aa" ends. An empty `from` would match forever and is refused.
    for (size_t at; !from.empty() && (at = text.find(from)) != kNone; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    result.append(text);
    return result;
}

std::wstring RemoveChars(std::wstring_view text, std::wstring_view characters) {
    std::wstring result(text);
    std::erase_if(result, [&](wchar_t character) { return characters.find(character) != kNone; });
    return result;
}

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and "a;" gives "a" and "". Tokenize drops
// them.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    if (text.empty()) return pieces;
    for (size_t at; (at = text.find(separator)) != kNone; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::wstring> Tokenize(std::wstring_view text, std::wstring_view delimiters) {
    std::vector<std::wstring> tokens;
    for (size_t first = text.find_first_not_of(delimiters); first != kNone;) {
        const size_t end = text.find_first_of(delimiters, first);
        // For the last token `end` is npos; substr cuts the oversized count, and the next search
        // from npos finds nothing and ends the loop.
        tokens.emplace_back(text.substr(first, end - first));
        first = text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

std::vector<std::wstring> SplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines = Split(text, L'\n');
    // A final line break closes the last line and starts no new one: "a\r\nb\r\n" gives "a" and
    // "b".
    if (text.ends_with(L'\n')) lines.pop_back();
    for (std::wstring& line : lines) {
        if (line.ends_with(L'\r')) line.pop_back();
    }
    return lines;
}

std::wstring Join(const std::vector<std::wstring>& pieces, std::wstring_view separator) {
    std::wstring result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

wchar_t ToUpper(wchar_t character) {
    if (character < 0x80) return character >= L'a' && character <= L'z' ? character - 32 : character;
    for (const CaseRange& range : kCaseRanges) {
        // Goes back by the distance and checks that a capital lies there, so one table serves both
        // directions.
        const wchar_t capital = character - range.toSmall;
        if (capital >= range.first && capital <= range.last) return capital;
    }
    return character;
}

wchar_t ToLower(wchar_t character) {
    if (character < 0x80) return character >= L'A' && character <= L'Z' ? character + 32 : character;
    for (const CaseRange& range : kCaseRanges) {
        if (character >= range.first && character <= range.last) return character + range.toSmall;
    }
    return character;
}

std::wstring ToUpper(std::wstring_view text) {
    std::wstring result(text);
    for (wchar_t& character : result) character = ToUpper(character);
    return result;
}

std::wstring ToLower(std::wstring_view text) {
    std::wstring result(text);
    for (wchar_t& character : result) character = ToLower(character);
    return result;
}

bool IsLetter(wchar_t character) {
    // A letter is whatever has two forms here, so "ß", which is not in the table, does not count.
    return ToUpper(character) != ToLower(character);
}

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

bool IsSpace(wchar_t character) {
    return character == L' ' || (character >= L'\t' && character <= L'\r');
}

// The sign gives the order. When one text begins with the other, the shorter comes first.
int CompareNoCase(std::wstring_view a, std::wstring_view b) {
    const size_t common = std::min(a.size(), b.size());
    const wchar_t* left = a.data();
    const wchar_t* right = b.data();
    for (size_t i = 0; i < common; ++i) {
        if (left[i] == right[i]) continue;
        if (const int difference = ToLower(left[i]) - ToLower(right[i])) return difference;
    }
    return Length(a) - Length(b);
}

// Orders runs of digits by value and the rest by alphabet without case, so "file9" comes before
// "file10". Zero does not mean identical: "a07" and "a7" compare equal.
int CompareNatural(std::wstring_view a, std::wstring_view b) {
    while (!a.empty() && !b.empty()) {
        if (IsDigit(a.front()) && IsDigit(b.front())) {
            const std::wstring_view left = TakeNumber(a);
            const std::wstring_view right = TakeNumber(b);
            // Without leading zeros the longer number is the larger. Nothing is converted, so long
            // runs cannot overflow.
            if (left.size() != right.size()) return Length(left) - Length(right);
            if (const int difference = left.compare(right)) return difference;
            // TakeNumber has already moved both texts past their digits.
            continue;
        }
        if (const int difference = AlphabetOrder(a.front()) - AlphabetOrder(b.front())) return difference;
        a.remove_prefix(1);
        b.remove_prefix(1);
    }
    return Length(a) - Length(b);
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    // Folding never changes the length, so texts of different lengths cannot be equal.
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
    // A text shorter than the prefix yields a shorter piece, which fails the length check.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) {
    // The size is tested first because the subtraction would wrap for a shorter text.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}
