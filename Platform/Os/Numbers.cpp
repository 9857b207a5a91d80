/*
 * Reads numbers from wide text with std::from_chars, which knows no locale, after Narrowed has
 * prepared the text. The To functions take the number that the text starts with and give 0 when
 * there is none, while the Parse functions accept the text only when the number fills it. The
 * IsBeyond functions tell a number too large for its type from text that is no number.
 */
#include "Platform/Os/Numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "Platform/Os/Text.h"

namespace {

// The text as from_chars wants it: narrow, with no white space around it and no plus sign.
std::string Narrowed(std::wstring_view text) {
    std::string narrow;
    // A question mark is part of no number, so a character outside ASCII ends the number there and
    // makes the Parse functions fail.
    for (const wchar_t character : Trim(text)) narrow += character < 0x80 ? static_cast<char>(character) : '?';
    // from_chars rejects a plus sign. "+-5" keeps its own and so is not read as -5.
    if (narrow.starts_with('+') && !narrow.starts_with("+-")) narrow.erase(0, 1);
    return narrow;
}

// Returns how many characters made the number. "inf" and "nan" are words here, not numbers.
size_t ReadDouble(const std::string& text, double& value) {
    // Empty text and a lone minus are covered: indexing a std::string at its size gives a zero
    // character, which is no digit.
    const char first = text[text.starts_with('-') ? 1 : 0];
    if (first != '.' && !IsDigit(first)) return 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? end - text.data() : 0;
}

}  // namespace

double ToDouble(std::wstring_view text) {
    double value = 0;
    ReadDouble(Narrowed(text), value);
    return value;
}

double ToDoubleWithComma(std::wstring_view text) {
    return ToDouble(Replace(text, L",", L"."));
}

int64_t ToInt64(std::wstring_view text) {
    using Limits = std::numeric_limits<int64_t>;
    const std::string narrow = Narrowed(text);
    int64_t value = 0;
    if (std::from_chars(narrow.data(), narrow.data() + narrow.size(), value).ec == std::errc::result_out_of_range) {
        return narrow.starts_with('-') ? Limits::min() : Limits::max();
    }
    return value;
}

int ToInt(std::wstring_view text) {
    using Limits = std::numeric_limits<int>;
    // 3000000000 fits in 64 bits and is cut to 2147483647 here.
    return static_cast<int>(std::clamp<int64_t>(ToInt64(text), Limits::min(), Limits::max()));
}

std::optional<double> ParseDouble(std::wstring_view text) {
    const std::string narrow = Narrowed(text);
    double value = 0;
    // Empty text needs its own check, since the 0 characters read would equal its size.
    if (narrow.empty() || ReadDouble(narrow, value) != narrow.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDoubleWithComma(std::wstring_view text) {
    return ParseDouble(Replace(text, L",", L"."));
}

std::optional<int64_t> ParseInteger(std::wstring_view text, int base) {
    const std::string narrow = Narrowed(text);
    const char* const last = narrow.data() + narrow.size();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), last, value, base);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

bool IsBeyondDouble(std::wstring_view text) {
    const std::string narrow = Narrowed(Replace(text, L",", L"."));
    const char* const first = narrow.data() + (narrow.starts_with('-') ? 1 : 0);
    const char* const last = narrow.data() + narrow.size();
    if (first == last || (*first != '.' && !IsDigit(*first))) return false;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc::result_out_of_range || end != last) return false;
    // from_chars says "out of range" both for too large and for too small: the mantissa and the exponent tell which.
    const std::string_view number(first, last - first);
    const size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    const size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const size_t leading = whole.find_first_not_of('0');
    // Counts the digits before the point without leading zeros, so 0012 gives 2; for 0.05 the
    // zeros after the point give -1. The number lies below ten to the power of magnitude plus
    // exponent: 0.05e400 comes to 399, which is above 0, so it was too large and not too small.
    long magnitude = leading == std::string_view::npos ? 0 : static_cast<long>(whole.size() - leading);
    if (magnitude == 0 && point != std::string_view::npos) {
        const std::string_view decimals = mantissa.substr(point + 1);
        const size_t nonZero = decimals.find_first_not_of('0');
        if (nonZero == std::string_view::npos) return false;
        magnitude = -static_cast<long>(nonZero);
    }
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        const std::string_view digits = number.substr(exponentAt + 1);
        const char* from = digits.data() + (digits.starts_with('+') ? 1 : 0);
        const auto parsed = std::from_chars(from, digits.data() + digits.size(), exponent);
        // The exponent alone is beyond a long, so its sign decides.
        if (parsed.ec == std::errc::result_out_of_range) return !digits.starts_with('-');
    }
    // magnitude + exponent > 0, which could overflow at the ends of the exponent's range
    return exponent > -magnitude;
}

bool IsBeyondInteger(std::wstring_view text) {
    const std::string narrow = Narrowed(text);
    const char* const last = narrow.data() + narrow.size();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), last, value);
    // from_chars reads on to the last digit even when the value does not fit, so end shows whether
    // anything else follows: 9223372036854775808 is beyond, 9223372036854775808x is not.
    return error == std::errc::result_out_of_range && end == last;
}
