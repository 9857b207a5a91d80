#include "Platform/Database/Fields/FieldFormat.h"

#include "Platform/Database/Text/DecimalText.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

FormattedFieldCode::FormattedFieldCode(std::wstring_view code) : body(code) {
    constexpr std::wstring_view kSwitch = L" \\f \"";
    const size_t at = code.rfind(kSwitch);
    if (at == code.npos || !code.substr(at + kSwitch.size()).ends_with(L'"')) return;
    body = code.substr(0, at);
    format = code.substr(at + kSwitch.size());
    format.remove_suffix(1);
}

std::optional<std::wstring> FormatFieldNumber(double value, std::wstring_view format, int decimals) {
    constexpr std::wstring_view kFactor = L"ct8[";
    if (!format.empty() && !format.starts_with(L'%')) return std::nullopt;
    DecimalFormat decimal{decimals};
    for (const std::wstring& item : Tokenize(format, L"%")) {
        const auto number = ParseInteger(Mid(item, 2));
        if (item.starts_with(kFactor))
            value *= ToDoubleWithComma(item.substr(kFactor.size()));
        else if (item.starts_with(L"pr") && number)
            decimal.decimals = static_cast<int>(*number);
        else if (item.starts_with(L"zs") && number)
            decimal.zeroSuppression = static_cast<int>(*number);
        else if (item.starts_with(L"ds") && number)
            decimal.separator = static_cast<wchar_t>(*number);
        else if (item != L"lu2" && item != L"pr")
            return std::nullopt;
    }
    return DecimalText(value, decimal);
}
