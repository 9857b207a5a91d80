/*
 * Reads the codes of single-line text one token at a time and writes shown text back into codes.
 * The readers take a view by reference and shorten it only when they recognise a code, so
 * TakeTextToken can try one after another and fall back to a plain character.
 */
#include "Platform/Database/Text/TextCodes.h"

#include <algorithm>
#include <optional>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace {

constexpr wchar_t kDiameterSign = L'⌀';

std::optional<TextToken> TakeUnicodeEscape(std::wstring_view& text) {
    constexpr std::wstring_view kPrefix = L"\\U+";
    constexpr size_t kDigits = 4;
    // Exactly four digits are taken, so "\U+23005" is ⌀ followed by a 5.
    if (text.size() < kPrefix.size() + kDigits || !StartsWithNoCase(text, kPrefix)) return std::nullopt;
    const auto code = ParseInteger(text.substr(kPrefix.size(), kDigits), 16);
    if (!code || *code <= 0) return std::nullopt;
    text.remove_prefix(kPrefix.size() + kDigits);
    return TextToken{static_cast<wchar_t>(*code)};
}

// A token with character 0 shows nothing and only carries the rule it stands for.
std::optional<TextToken> LetterCode(wchar_t letter) {
    switch (ToLower(letter)) {
        case L'u': return TextToken{0, kUnderline};
        case L'o': return TextToken{0, kOverline};
        case L'k': return TextToken{0, kStrikeThrough};
        case L'c': return TextToken{kDiameterSign};
        case L'd': return TextToken{L'°'};
        case L'p': return TextToken{L'±'};
        case L'%': return TextToken{L'%'};
        default: return std::nullopt;
    }
}

std::optional<TextToken> TakePercentCode(std::wstring_view& text) {
    if (text.size() < 3 || !text.starts_with(L"%%")) return std::nullopt;
    if (const auto token = LetterCode(text[2])) {
        text.remove_prefix(3);
        return token;
    }
    // Exactly three decimal digits: "%%065" is A, while "%%65" is no code and stays as written.
    const std::wstring_view digits = text.substr(2, 3);
    if (digits.size() < 3 || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
    text.remove_prefix(5);
    return TextToken{static_cast<wchar_t>(ToInt(digits))};
}

}  // namespace

// The text must not be empty. At least one character is removed each time, so loops until it is
// empty come to an end. `raw` turns off only the percent codes.
TextToken TakeTextToken(std::wstring_view& text, bool raw) {
    const wchar_t first = text.front();
    if (first == L'\\')
        if (const auto token = TakeUnicodeEscape(text)) return *token;
    if (first == L'%' && !raw)
        if (const auto token = TakePercentCode(text)) return *token;
    text.remove_prefix(1);
    return {first};
}

std::wstring ShownText(std::wstring_view text) {
    std::wstring shown;
    while (!text.empty())
        if (const wchar_t character = TakeTextToken(text).character) shown += character;
    return shown;
}

// The result views either `shown` or `buffer`, so it is good only while both stay unchanged.
// `shown` must not lie in `buffer`, which is cleared before it is read.
std::wstring_view CodedText(std::wstring_view shown, int rules, std::wstring& buffer) {
    if (rules == 0 && shown.find_first_of(std::wstring{L'%', kDiameterSign}) == shown.npos) return shown;
    buffer.clear();
    // Nine is room for all three rule codes.
    buffer.reserve(shown.size() + 9);
    if (rules & kUnderline) buffer += L"%%u";
    if (rules & kOverline) buffer += L"%%o";
    if (rules & kStrikeThrough) buffer += L"%%k";
    for (size_t i = 0; i < shown.size(); ++i) {
        const wchar_t next = i + 1 < shown.size() ? shown[i + 1] : L'\0';
        if (shown[i] == kDiameterSign)
            buffer += L"%%c";
        else if (shown[i] == L'%' && (next == L'%' || next == kDiameterSign))
            buffer += L"%%%";
        else
            buffer += shown[i];
    }
    return buffer;
}

std::wstring CodedText(std::wstring_view shown, int rules) {
    std::wstring buffer;
    return std::wstring(CodedText(shown, rules, buffer));
}
