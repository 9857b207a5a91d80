// Quantities of specification rows that are counted again from positions: a quantity may hold two parts joined by
// "|" (the two columns of a fraction row) and each part may be an expression ("2x3"), so they are worked out part by
// part and written back with the decimal separator of the settings.
#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// Each part of the quantity times the factor; with a factor of 1 the text stays as it is.
std::wstring ScaleQuantity(std::wstring_view quantity, double factor);
// What a drawn row shows after a position's quantity was added: each part of `old` plus the same part of `added`
// times the factor.
std::wstring AddQuantity(std::wstring_view old, std::wstring_view added, double factor);
// The number after the last "-" of a row block's name, "qnBlockST1-1-12" has 12; 0 without one.
int RowBlockColumnCount(std::wstring_view blockName);

}  // namespace tabulon
