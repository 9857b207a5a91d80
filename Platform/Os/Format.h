// printf-style formatting of wide text that knows the types of its arguments and ignores the locale. "%s" takes any
// text, size prefixes ("l", "I64") are accepted and not needed, and a missing argument prints as nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

struct FormatArgument {
    enum class Kind { kInteger, kReal, kWide, kUtf8 };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T value)
        : kind(Kind::kInteger), isNarrow(sizeof(T) <= 4), integer(static_cast<int64_t>(value)) {}
    FormatArgument(double value) : kind(Kind::kReal), real(value) {}
    FormatArgument(std::wstring_view text) : kind(Kind::kWide), wide(text) {}
    FormatArgument(const std::wstring& text) : kind(Kind::kWide), wide(text) {}
    FormatArgument(const wchar_t* text) : kind(Kind::kWide), wide(text ? text : L"") {}
    FormatArgument(std::string_view text) : kind(Kind::kUtf8), utf8(text) {}
    FormatArgument(const std::string& text) : kind(Kind::kUtf8), utf8(text) {}
    FormatArgument(const char* text) : kind(Kind::kUtf8), utf8(text ? text : "") {}

    Kind kind;
    bool isNarrow = false;  // a negative 32-bit number printed with "%x" or "%u" keeps 32 bits
    int64_t integer = 0;
    double real = 0;
    std::wstring_view wide;
    std::string_view utf8;
};

std::wstring FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::wstring Format(std::wstring_view format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}
