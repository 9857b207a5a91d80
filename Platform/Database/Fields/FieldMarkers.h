// Finds the "%<\ ... >%" markers of a field code.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Deeper nesting can only come from a damaged file.
inline constexpr int kDeepestField = 32;

inline constexpr std::wstring_view kTextEvaluator = L"_text";
inline constexpr std::wstring_view kChildMarker = L"\\_FldIdx";
inline constexpr std::wstring_view kObjectIndexMarker = L"\\_ObjIdx";
inline constexpr std::wstring_view kObjectIdMarker = L"\\_ObjId";

// What stands between "%<" and ">%": the name, which starts with a backslash, a blank and the argument.
struct FieldMarker {
    explicit FieldMarker(std::wstring_view inner);
    // The argument as a position in a list of that size.
    std::optional<size_t> index(size_t listSize) const;

    std::wstring_view whole, name, argument;
};

// The code with each outermost marker replaced. None when a marker is not closed or they nest too deeply.
std::optional<std::wstring> ReplaceFieldMarkers(std::wstring_view code,
                                                const std::function<std::wstring(const FieldMarker&)>& replacement);

std::wstring InFieldMarkers(std::wstring_view inner);
