// Quantities and lengths as users type them: a number, or an expression such as "2x3" or "4+2".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// The place of the first of "*/+-", with `full` also of "x", "х" and ":". 0 when the text is no expression: there is no
// such sign, or it stands first or last.
int FindKolOperator(std::wstring_view text, bool full = true);

// What a quantity text comes to: the value of an expression, or of any text behind a leading "$", with 15 significant
// digits; any other text as it is. A forced text is computed but not reported as evaluated, so that a caller who counts
// can keep it as typed.
struct KolValue {
    std::wstring text;
    bool evaluated = false;
};
KolValue CalcKolExpression(std::wstring_view text);
// The number a quantity text comes to: "2x3" is 6, "$2" is 2; 0 for a text that is no number.
double KolNumber(std::wstring_view text);

// For a signed decimal number: the same with "." as its point and without a minus. Nothing for any other text.
std::optional<std::wstring> CheckNumberText(std::wstring_view text);

}  // namespace tabulon
