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

// Whether the whole text, less white space around it, has the form of a number ("." or "," before the decimals) whose
// size is beyond what a double holds, such as "1e999": refused for its size, not its form. A number too close to zero
// ("1e-999") is not beyond.
bool IsBeyondDouble(std::wstring_view text);
// The same for a decimal integer beyond what an int64_t holds ("999999999999999999999").
bool IsBeyondInteger(std::wstring_view text);
