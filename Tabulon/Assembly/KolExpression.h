// Quantities and lengths as users type them: a number, or an expression such as "2x3" or "4+2".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// The place of the first of "*/+-", with `full` also of "x", "х" and ":". 0 when the text is no expression: there is no
// such sign, or it stands first or last.
int FindKolOperator(std::wstring_view text, bool full = true);

// The value of an expression, or of any text behind a leading "$", as text. Any other text comes back as it is.
std::wstring CalcKolExpression(std::wstring_view text);

// For a signed decimal number: the same with "." as its point and without a minus. Nothing for any other text.
std::optional<std::wstring> CheckNumberText(std::wstring_view text);

}  // namespace tabulon
