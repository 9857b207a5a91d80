/*
 * Matches text against two wildcard languages with one backtracking loop. Matches deals with the
 * stars itself and leaves every other position to an ElementMatcher, which tests one character and
 * tells how much of the pattern it used up. MatchesPattern also cuts its pattern at commas,
 * stepping by ElementLength, so a comma inside brackets or after "`" does not separate
 * alternatives.
 */
#include "Platform/Os/Wildcard.h"

#include <algorithm>

#include "Platform/Os/Text.h"

namespace {

constexpr size_t kNone = std::wstring_view::npos;

// Compares a character with the element that the pattern begins with; gives the element's length, or 0.
using ElementMatcher = size_t (*)(wchar_t character, std::wstring_view pattern);

size_t MatchMaskElement(wchar_t character, std::wstring_view mask) {
    return mask.front() == L'?' || ToUpper(mask.front()) == ToUpper(character) ? 1 : 0;
}

bool IsInSet(wchar_t character, std::wstring_view set) {
    const bool negated = set.starts_with(L'~');
    const wchar_t capital = ToUpper(character);
    for (size_t i = negated ? 1 : 0; i < set.size(); ++i) {
        const wchar_t first = ToUpper(set[i]);
        // A dash makes a range only between two characters: "a-c" is a range, "a-" lists both
        // characters. For a single character both bounds below are the same.
        if (i + 2 < set.size() && set[i + 1] == L'-') i += 2;
        if (capital >= first && capital <= ToUpper(set[i])) return !negated;
    }
    return negated;
}

size_t ElementLength(std::wstring_view pattern) {
    // A "`" at the very end has nothing to quote and stands for itself.
    if (pattern.front() == L'`') return std::min<size_t>(2, pattern.size());
    // The search skips the first character of the set, so "[]]" is a set holding "]". An unclosed
    // "[" is an ordinary character.
    const size_t close = pattern.front() == L'[' ? pattern.find(L']', 2) : kNone;
    return close == kNone ? 1 : close + 1;
}

bool MatchesElement(wchar_t character, std::wstring_view element) {
    // Only a bracketed set is longer than two characters; a quoted pair has exactly two.
    if (element.size() > 2) return IsInSet(character, element.substr(1, element.size() - 2));
    switch (element.front()) {
        case L'?': return true;
        case L'#': return IsDigit(character);
        case L'@': return IsLetter(character);
        case L'.': return !IsDigit(character) && !IsLetter(character);
        // The last character serves both a plain element and a quoted pair such as "`*".
        default: return ToUpper(element.back()) == ToUpper(character);
    }
}

size_t MatchPatternElement(wchar_t character, std::wstring_view pattern) {
    const size_t length = ElementLength(pattern);
    return MatchesElement(character, pattern.substr(0, length)) ? length : 0;
}

// Going back to the last star alone is enough, which keeps the time polynomial.
bool Matches(std::wstring_view text, std::wstring_view pattern, ElementMatcher matchElement) {
    size_t inPattern = 0;
    size_t afterStar = kNone;
    size_t starEnd = 0;
    for (size_t inText = 0; inText < text.size();) {
        const std::wstring_view rest = pattern.substr(inPattern);
        if (rest.starts_with(L'*')) {
            afterStar = ++inPattern;
            starEnd = inText;
        } else if (const size_t length = rest.empty() ? 0 : matchElement(text[inText], rest)) {
            inPattern += length;
            ++inText;
        } else if (afterStar != kNone) {
            // The last star takes one more character and the rest is tried anew. For "*ab" on
            // "aab", "b" fails at the second "a", so the star takes the first "a" and "ab" then
            // fits.
            inPattern = afterStar;
            inText = ++starEnd;
        } else {
            return false;
        }
    }
    // Once the text is used up, only stars may be left over.
    return pattern.find_first_not_of(L'*', inPattern) == kNone;
}

}  // namespace

bool MatchesMask(std::wstring_view name, std::wstring_view mask) {
    return mask == L"*.*" || Matches(name, mask, MatchMaskElement);
}

bool MatchesPattern(std::wstring_view text, std::wstring_view pattern) {
    for (;;) {
        size_t end = 0;
        while (end < pattern.size() && pattern[end] != L',') end += ElementLength(pattern.substr(end));
        std::wstring_view alternative = pattern.substr(0, end);
        const bool negated = alternative.starts_with(L'~');
        if (negated) alternative.remove_prefix(1);
        // One fitting alternative suffices, so "~A*,AB" accepts "AB" through its second part
        // although the first rejects it.
        if (Matches(text, alternative, MatchPatternElement) != negated) return true;
        // Tested before the comma is removed, so "A," still tries its empty last alternative,
        // which matches an empty text.
        if (end == pattern.size()) return false;
        pattern.remove_prefix(end + 1);
    }
}
