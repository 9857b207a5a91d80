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
    if (text.size() < kPrefix.size() + kDigits || !StartsWithNoCase(text, kPrefix)) return std::nullopt;
    const auto code = ParseInteger(text.substr(kPrefix.size(), kDigits), 16);
    if (!code || *code <= 0) return std::nullopt;
    text.remove_prefix(kPrefix.size() + kDigits);
    return TextToken{static_cast<wchar_t>(*code)};
}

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
    const std::wstring_view digits = text.substr(2, 3);
    if (digits.size() < 3 || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
    text.remove_prefix(5);
    return TextToken{static_cast<wchar_t>(ToInt(digits))};
}

}  // namespace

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

std::wstring CodedText(std::wstring_view shown, int rules) {
    std::wstring text;
    if (rules & kUnderline) text += L"%%u";
    if (rules & kOverline) text += L"%%o";
    if (rules & kStrikeThrough) text += L"%%k";
    for (size_t i = 0; i < shown.size(); ++i) {
        const wchar_t next = i + 1 < shown.size() ? shown[i + 1] : L'\0';
        if (shown[i] == kDiameterSign)
            text += L"%%c";
        else if (shown[i] == L'%' && (next == L'%' || next == kDiameterSign))
            text += L"%%%";
        else
            text += shown[i];
    }
    return text;
}
