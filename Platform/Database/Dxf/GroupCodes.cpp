/*
 * Answers what a group code carries from a table built at compile time, so that a lookup is one
 * bounds check and one array access. The ranges are spread over an array with a place for each
 * code up to kLastCode.
 */
#include "Platform/Database/Dxf/GroupCodes.h"

#include <algorithm>
#include <array>

namespace dxf {
namespace {

struct CodeRange {
    int first;
    int last;
    ValueKind kind;
};

using enum ValueKind;

// Every other code carries a text. So do 320-329 and 1005: they hold handles, but as plain values.
constexpr CodeRange kRanges[] = {
    {10, 59, kReal},       {60, 79, kInteger},     {90, 99, kInteger},    {110, 149, kReal},    {160, 169, kInteger},
    {170, 179, kInteger},  {210, 239, kReal},      {270, 299, kInteger},  {310, 319, kBinary},  {330, 369, kReference},
    {370, 389, kInteger},  {390, 399, kReference}, {400, 409, kInteger},  {420, 429, kInteger}, {440, 459, kInteger},
    {460, 469, kReal},     {480, 481, kReference}, {1004, 1004, kBinary}, {1010, 1059, kReal},  {1060, 1070, kInteger},
    {1071, 1071, kInteger}};

constexpr auto kKinds = [] {
    // Value initialization makes each place kText, the first enumerator, which is what codes
    // outside the ranges rely on.
    std::array<ValueKind, kLastCode + 1> kinds{};
    for (const CodeRange& range : kRanges) {
        std::fill(kinds.begin() + range.first, kinds.begin() + range.last + 1, range.kind);
    }
    return kinds;
}();

constexpr bool Within(int code, int first, int last) {
    return code >= first && code <= last;
}

}  // namespace

ValueKind KindOf(int code) {
    // The check keeps negative codes and those above 1071 from indexing past the array.
    return Within(code, 0, kLastCode) ? kKinds[code] : kText;
}

bool StartsPoint(int code) {
    return Within(code, 10, 18) || Within(code, 110, 112) || Within(code, 210, 213) || Within(code, 1010, 1013);
}

bool IsAngle(int code) {
    return Within(code, 50, 58);
}

}  // namespace dxf
