// Numbers from text. The decimal separator is always ".", whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The number that the text begins with, after white space; 0 when there is none ("12,5" and "12mm" give 12).
// Integers that are out of range saturate.
double ToDouble(std::wstring_view text);
int ToInt(std::wstring_view text);
int64_t ToInt64(std::wstring_view text);

// Like ToDouble, for typed text: "," is a decimal separator too.
double ToDoubleWithComma(std::wstring_view text);

// The whole text, less white space around it, must be a finite number.
std::optional<double> ParseDouble(std::wstring_view text);
// Like ParseDouble, for typed text: "," is a decimal separator too.
std::optional<double> ParseDoubleWithComma(std::wstring_view text);
std::optional<int64_t> ParseInteger(std::wstring_view text, int base = 10);
