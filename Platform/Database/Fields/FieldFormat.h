// The format that may end a field code, as in  \f "%lu2%pr2%zs8%ds44%ct8[0.001]" : decimal units, two decimals, no
// trailing zeros, a decimal comma, and the value times 0.001.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct FormattedFieldCode {
    explicit FormattedFieldCode(std::wstring_view code);

    std::wstring_view body;
    std::wstring_view format;  // empty when there is none
};

// `decimals` holds unless the format gives a number of its own. None when the format has a code that we do not know.
std::optional<std::wstring> FormatFieldNumber(double value, std::wstring_view format, int decimals);
