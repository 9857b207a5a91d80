// Keys of the managed specifications. Definitions and their sets share one dictionary of the drawing: a definition is
// keyed by digits, a set by "$" and digits.
#pragma once

#include <string>
#include <string_view>

namespace tabulon {

inline constexpr std::wstring_view kManagedSpecDict = L"QUORIN_MS";
inline constexpr std::wstring_view kSpecSetPrefix = L"$";

// A key made from the clock (month, day, hour, second and hundredths, `add` hundredths later). A stamp repeats every
// minute, so it is stepped on until the dictionary has no entry of that key behind the prefix: nothing is overwritten.
std::wstring NewTimeStampId(int add = 0, std::wstring_view prefix = {},
                            std::wstring_view dictionary = kManagedSpecDict);

}  // namespace tabulon
