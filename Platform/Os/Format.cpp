/*
 * Expands printf-style formats over typed arguments. Formatter walks the format once from left to
 * right, copying plain text and taking an argument for each field. How a value is printed depends
 * first on the argument's own kind and only then on the letter in the format, so "%d" given a text
 * prints the text. Numbers go through fmt::sprintf with a rebuilt field; texts are cut and padded
 * here.
 */
#include "Platform/Os/Format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Text.h"

namespace {

using Kind = FormatArgument::Kind;

// Formats may come from configuration files; no field needs to be wider than this.
constexpr int kLongestField = 4096;

// The precision is -1 when the field has no point; "%.s" gives 0, which cuts the text to nothing.
struct Conversion {
    std::string flags;
    int width = 0;
    int precision = -1;
    wchar_t type = 0;
};

// Holds only views of the format and the arguments, so it must not outlive the call that received
// them. Run uses both up.
class Formatter {
public:
    Formatter(std::wstring_view format, std::initializer_list<FormatArgument> arguments)
        : rest_(format), next_(arguments.begin()), end_(arguments.end()) {}

    std::wstring Run() {
        std::wstring result;
        for (size_t at; (at = rest_.find(L'%')) != std::wstring_view::npos;) {
            result += rest_.substr(0, at);
            rest_.remove_prefix(at + 1);
            const Conversion conversion = ReadConversion();
            if (conversion.type == L'%') {
                result += L'%';
            } else if (next_ != end_) {
                // A field with no argument left prints nothing.
                result += Convert(conversion, *next_++);
            }
        }
        result += rest_;
        return result;
    }

private:
    wchar_t TakeOneOf(std::wstring_view characters) {
        if (rest_.empty() || characters.find(rest_.front()) == std::wstring_view::npos) return 0;
        const wchar_t taken = rest_.front();
        rest_.remove_prefix(1);
        return taken;
    }

    int ReadCount() {
        int64_t count = 0;
        if (TakeOneOf(L"*") && next_ != end_) count = (next_++)->integer;
        while (const wchar_t digit = TakeOneOf(L"0123456789")) {
            // The cap applies at each digit, so "99999" ends as 4096.
            count = std::min<int64_t>(count * 10 + (digit - L'0'), kLongestField);
        }
        // A negative count from "*" becomes 0; it does not switch to left alignment as in C.
        return static_cast<int>(std::clamp<int64_t>(count, 0, kLongestField));
    }

    Conversion ReadConversion() {
        Conversion conversion;
        while (const wchar_t flag = TakeOneOf(L"-+ #0")) conversion.flags += static_cast<char>(flag);
        conversion.width = ReadCount();
        if (TakeOneOf(L".")) conversion.precision = ReadCount();
        // Size prefixes are skipped, since the argument carries its own size.
        if (rest_.starts_with(L"I64")) rest_.remove_prefix(3);
        while (TakeOneOf(L"hlLz")) continue;
        conversion.type = TakeOneOf(L"diuoxXeEfFgGcsS%");
        // An unknown letter stays in the text: "%y" prints as it stands, without using an
        // argument.
        if (!conversion.type) conversion.type = L'%';
        return conversion;
    }

    template <class Number>
    static std::wstring PrintNumber(const Conversion& conversion, std::string_view type, Number value) {
        std::string format = "%" + conversion.flags;
        if (conversion.width > 0) format += std::to_string(conversion.width);
        if (conversion.precision >= 0) format += "." + std::to_string(conversion.precision);
        return FromUtf8(fmt::sprintf(format.append(type), value));
    }

    static std::wstring PrintText(const Conversion& conversion, std::wstring text) {
        if (conversion.precision >= 0) text = Left(text, conversion.precision);
        // "%-6.2s" with "abcd" gives "ab" and four blanks.
        const std::wstring padding(std::max(conversion.width - Length(text), 0), L' ');
        return conversion.flags.find('-') == std::string::npos ? padding + text : text + padding;
    }

    static std::wstring Convert(const Conversion& conversion, const FormatArgument& argument) {
        if (argument.kind == Kind::kWide) return PrintText(conversion, std::wstring(argument.wide));
        if (argument.kind == Kind::kUtf8) return PrintText(conversion, FromUtf8(argument.utf8));

        const char type = static_cast<char>(conversion.type);
        const bool isReal = argument.kind == Kind::kReal;
        if (Find(L"eEfFgG", conversion.type) >= 0) {
            return PrintNumber(conversion, {&type, 1}, isReal ? argument.real : static_cast<double>(argument.integer));
        }
        // A real of 9e18 or more in size is printed as a real even in an integer field: int64_t
        // ends near 9.22e18, and the cast below would be undefined. The negated test also catches
        // NaN, for which the comparison is false.
        if (isReal && (type == 's' || !(std::abs(argument.real) < 9e18))) {
            return PrintNumber(conversion, "g", argument.real);
        }
        const int64_t integer = isReal ? static_cast<int64_t>(argument.real) : argument.integer;
        if (type == 'c') return PrintText(conversion, std::wstring(1, static_cast<wchar_t>(integer)));
        if (Find(L"uoxX", conversion.type) < 0) return PrintNumber(conversion, "lld", integer);
        // A narrow -1 under "%X" prints FFFFFFFF; widened to 64 bits it would print sixteen F's.
        const uint64_t bits = argument.isNarrow ? static_cast<uint32_t>(integer) : static_cast<uint64_t>(integer);
        return PrintNumber(conversion, std::string("ll") + type, bits);
    }

    std::wstring_view rest_;
    const FormatArgument* next_;
    const FormatArgument* end_;
};

}  // namespace

std::wstring FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
    return Formatter(format, arguments).Run();
}
