/*
 * Replaces the outermost markers of a field code by whatever a callback returns for them.
 * ReplaceFieldMarkers looks for an opening, MarkerLength counts nesting to find the closing that
 * belongs to it, and FieldMarker splits what lies between. Inner markers reach the callback
 * untouched inside `whole` or `argument`, so a caller that wants them replaced has to run the
 * function again on those.
 */
#include "Platform/Database/Fields/FieldMarkers.h"

#include <algorithm>

#include "Platform/Os/Numbers.h"

namespace {

constexpr std::wstring_view kOpening = L"%<\\";
constexpr std::wstring_view kClosing = L">%";
constexpr size_t kBracketSize = 2;  // the backslash belongs to the name

// The length of the marker that the text starts with.
std::optional<size_t> MarkerLength(std::wstring_view text) {
    // The text must begin with an opening; otherwise the depth is still 0 after one character and
    // the length comes out as 1.
    int depth = 0;
    for (size_t at = 0; at < text.size();) {
        const std::wstring_view rest = text.substr(at);
        const int step = rest.starts_with(kOpening) ? 1 : rest.starts_with(kClosing) ? -1 : 0;
        at += step == 0 ? 1 : kBracketSize;
        depth += step;
        if (depth == 0) return at;
        if (depth > kDeepestField) break;
    }
    return std::nullopt;
}

}  // namespace

// `argument` is cut by the length of `name`, so `name` has to stay declared before it. Without a
// blank the name is everything, and the minimum keeps the cut within the text and the argument
// empty.
FieldMarker::FieldMarker(std::wstring_view inner)
    : whole(inner),
      name(inner.substr(0, inner.find(L' '))),
      argument(inner.substr(std::min(name.size() + 1, inner.size()))) {}

std::optional<size_t> FieldMarker::index(size_t listSize) const {
    const auto number = ParseInteger(argument);
    if (!number || *number < 0 || static_cast<size_t>(*number) >= listSize) return std::nullopt;
    return *number;
}

std::optional<std::wstring> ReplaceFieldMarkers(std::wstring_view code,
                                                const std::function<std::wstring(const FieldMarker&)>& replacement) {
    std::wstring result;
    for (size_t start; (start = code.find(kOpening)) != code.npos;) {
        const auto length = MarkerLength(code.substr(start));
        if (!length) return std::nullopt;
        // The replacement goes straight to the result and is not searched for markers itself.
        result += code.substr(0, start);
        result += replacement(FieldMarker(code.substr(start + kBracketSize, *length - 2 * kBracketSize)));
        code.remove_prefix(start + *length);
    }
    return result += code;
}

std::wstring InFieldMarkers(std::wstring_view inner) {
    return L"%<" + std::wstring(inner) + L">%";
}
