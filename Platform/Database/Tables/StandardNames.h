// The names of the table records that every drawing has.
#pragma once

#include <string_view>

inline constexpr std::wstring_view kLayerZeroName = L"0";
inline constexpr std::wstring_view kByLayerName = L"ByLayer";
inline constexpr std::wstring_view kByBlockName = L"ByBlock";
inline constexpr std::wstring_view kContinuousName = L"Continuous";
// Of the text style and of the dimension style.
inline constexpr std::wstring_view kStandardStyleName = L"Standard";
