/*
 * Reads what the user types: cuts a line into answers, and recognises LISP, points and keywords.
 * TakeAnswer removes one answer at a time from the front of the caller's text and leaves the rest
 * for the next prompt. The parsers return nothing for text that is not theirs, so a caller can try
 * one after another.
 */
#include "Platform/Editor/Internal/TypedText.h"

#include <algorithm>
#include <vector>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace editor {

namespace {

std::optional<std::vector<double>> ParseNumbers(std::wstring_view text, wchar_t separator) {
    std::vector<double> numbers;
    for (const std::wstring& piece : Split(text, separator)) {
        const auto number = ParseDouble(piece);
        // One bad piece rejects the whole text, so a half-read point is never returned.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<GcGeVector3d> ParseCoordinates(std::wstring_view text) {
    // Distance, then angle in degrees: "10<90" is 10 units along Y.
    if (const auto polar = ParseNumbers(text, L'<'); polar && polar->size() == 2)
        return GcGeVector3d::polar(ToRadians((*polar)[1]), (*polar)[0]);
    const auto xyz = ParseNumbers(text, L',');
    // A single number is refused here, which leaves it free to be read as a distance.
    if (!xyz || xyz->size() < 2 || xyz->size() > 3) return std::nullopt;
    return GcGeVector3d((*xyz)[0], (*xyz)[1], xyz->size() == 3 ? (*xyz)[2] : 0);
}

// The capitals of the keyword, or a beginning of it that has them all.
bool Abbreviates(std::wstring_view text, std::wstring_view keyword) {
    std::wstring capitals;
    size_t required = keyword.size();
    for (size_t i = 0; i < keyword.size(); ++i) {
        // Digits and signs equal their own upper case and so count as capitals.
        if (ToUpper(keyword[i]) != keyword[i]) continue;
        capitals += keyword[i];
        required = i + 1;
    }
    // For "eXit" the capitals are "X" and two letters are required: "x", "ex" and "exi" match, "e"
    // does not. A keyword without capitals has to be typed in full.
    return EqualsNoCase(text, capitals) || (text.size() >= required && StartsWithNoCase(keyword, text));
}

std::optional<size_t> FindKeyword(std::wstring_view text, const std::vector<std::wstring>& keywords) {
    // The first match wins, so the order of the list settles an ambiguous abbreviation.
    const auto found = std::ranges::find_if(keywords, [&](const auto& keyword) { return Abbreviates(text, keyword); });
    if (found == keywords.end()) return std::nullopt;
    return found - keywords.begin();
}

// A one-letter keyword such as "P" is typed on the same key when the Russian layout is on.
std::wstring OnLatinLayout(std::wstring_view text) {
    constexpr std::wstring_view kRussianKeys = L"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ";
    constexpr std::wstring_view kLatinKeys = L"QWERTYUIOPASDFGHJKLZXCVBNM";
    const size_t key = text.size() == 1 ? kRussianKeys.find(ToUpper(text[0])) : std::wstring_view::npos;
    return std::wstring(key == std::wstring_view::npos ? text : kLatinKeys.substr(key, 1));
}

}  // namespace

std::wstring TakeAnswer(std::wstring& text, TextMode mode) {
    const std::wstring_view ends = mode == TextMode::kLine ? L"\n" : L" \n";
    size_t length = std::min(text.find_first_of(ends), text.size());
    // Blanks inside an expression do not end it: "(+ 1 2) 5" gives "(+ 1 2)" first. An unclosed
    // one takes all the text.
    if (mode == TextMode::kToken && text.starts_with(L'(')) length = LispExpressionLength(text).value_or(text.size());

    std::wstring answer = text.substr(0, length);
    const bool hasEnd = length < text.size() && ends.find(text[length]) != std::wstring_view::npos;
    // Exactly one end character goes with the answer. A second blank therefore gives an empty
    // answer next time, and in "(f)(g)" the second expression stays whole.
    text.erase(0, hasEnd ? length + 1 : length);
    return answer;
}

bool IsLisp(std::wstring_view text) {
    return text.starts_with(L'(') || (text.size() > 1 && text[0] == L'!');
}

// Brackets in strings and comments do not count: (princ ")") has length 11, not 9.
std::optional<size_t> LispExpressionLength(std::wstring_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t character = text[i];
        if (inString && character == L'\\') {
            // Skips the escaped character, so that \" does not close the string.
            ++i;
        } else if (character == L'"') {
            inString = !inString;
        } else if (inString) {
            continue;
        } else if (character == L';') {
            // A comment without a line end runs to the end of the text, and the loop stops there.
            i = std::min(text.find(L'\n', i), text.size());
        } else if (character == L'(') {
            ++depth;
        } else if (character == L')' && --depth == 0) {
            return i + 1;
        }
    }
    return std::nullopt;
}

std::optional<GcGePoint3d> ParsePoint(std::wstring_view text, const GcGePoint3d& last) {
    if (text == L"@") return last;
    const bool relative = text.starts_with(L'@');
    const auto offset = ParseCoordinates(relative ? text.substr(1) : text);
    if (!offset) return std::nullopt;
    // With the last point at 10,10, "@5,0" gives 15,10, while "5,0" is counted from the origin.
    return (relative ? last : GcGePoint3d::kOrigin) + *offset;
}

std::optional<KeywordMatch> MatchKeyword(std::wstring_view text, std::wstring_view keywordList) {
    const std::wstring typed = TrimLeft(text, L"_");
    if (typed.empty()) return std::nullopt;
    // Local names stand before the first underscore and global ones after it, in the same order,
    // so one index serves both. In "Да Нет_Yes No", "н" finds index 1 and the result is "No".
    const auto local = Tokenize(Before(keywordList, L"_"), L" ");
    const auto global = Tokenize(After(keywordList, L"_"), L" _");

    // A leading underscore gives the global names precedence over the local ones.
    auto index = text.starts_with(L'_') ? FindKeyword(typed, global) : std::nullopt;
    if (!index) index = FindKeyword(typed, local);
    if (!index) index = FindKeyword(typed, global);
    // Tried last, and only for lists without global names, so a real Russian keyword is matched
    // first.
    if (!index && global.empty()) index = FindKeyword(OnLatinLayout(typed), local);
    if (!index) return std::nullopt;
    return KeywordMatch{static_cast<int>(*index), *index < global.size() ? global[*index] : local[*index]};
}

}  // namespace editor
