// The arithmetic of expression fields: numbers with a decimal point, + - * / ^ and brackets.
#pragma once

#include <optional>
#include <string_view>

// None when the expression is malformed or has no finite value.
std::optional<double> EvaluateFieldArithmetic(std::wstring_view expression);
