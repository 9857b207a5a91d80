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
    for (const wchar_t character : Trim(text)) narrow += character < 0x80 ? static_cast<char>(character) : '?';
    if (narrow.starts_with('+') && !narrow.starts_with("+-")) narrow.erase(0, 1);
    return narrow;
}

// Returns how many characters made the number. "inf" and "nan" are words here, not numbers.
size_t ReadDouble(const std::string& text, double& value) {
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
    return static_cast<int>(std::clamp<int64_t>(ToInt64(text), Limits::min(), Limits::max()));
}

std::optional<double> ParseDouble(std::wstring_view text) {
    const std::string narrow = Narrowed(text);
    double value = 0;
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
