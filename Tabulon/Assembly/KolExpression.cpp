/*
 * Turns quantity and length texts as typed into a computed text or a number, and checks plain
 * decimal texts. KolNumber goes through CalcKolExpression, which asks FindKolOperator whether
 * there is anything to compute. No state is kept between calls.
 */
#include "Tabulon/Assembly/KolExpression.h"

#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {

int FindKolOperator(std::wstring_view text, bool full) {
    const int at = FindOneOf(text, full ? L"xх*/+-:" : L"*/+-");
    // "2x3" has its sign at 1, below the last index 2, so 1 comes back; "-5" has it at 0 and stays
    // a plain text.
    return at > 0 && at < Length(text) - 1 ? at : 0;
}

KolValue CalcKolExpression(std::wstring_view text) {
    const bool isForced = text.starts_with(L'$');
    if (!isForced && !FindKolOperator(text)) return {std::wstring(text)};
    return {SystemUtil::DoubleToText(EvalExpression(text.substr(isForced ? 1 : 0), true)), !isForced};
}

double KolNumber(std::wstring_view text) {
    return SystemUtil::TextToDouble(CalcKolExpression(Trim(text)).text);
}

std::optional<std::wstring> CheckNumberText(std::wstring_view text) {
    // A text handed on, not a number read: the caller keeps the digits as they were typed, with a point.
    const std::wstring number = Replace(text, L",", L".");
    const size_t firstDigit = number.starts_with(L'-') || number.starts_with(L'+') ? 1 : 0;
    if (number.empty() || number.find_first_not_of(L"0123456789.", firstDigit) != std::wstring::npos)
        return std::nullopt;
    if (std::ranges::count(number, L'.') > 1) return std::nullopt;
    return TrimLeft(number, L"-");
}

}  // namespace tabulon
