/*
 * Steps the numbers inside construction names, and writes and reads the marks before names in a
 * selection text.
 */
#include "Tabulon/Positions/KonstrNames.h"

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kDigits = L"0123456789";

}  // namespace

std::wstring StepNumberText(std::wstring_view number, bool up) {
    if (number.empty()) return {};
    // Padding to the old length keeps leading zeros: "09" goes up to "10", "10" down to "09", and
    // "99" grows to "100". Zero goes down to a text with a minus, which NextKonstrName rejects.
    return Format(L"%0*d", number.size(), int64_t{ToInt(number)} + (up ? 1 : -1));
}

std::wstring NextKonstrName(std::wstring_view name, bool up, bool leading) {
    const std::wstring bracket = name.ends_with(L']') ? L"]" : L"";
    name.remove_suffix(bracket.size());
    const std::wstring front = TrimRight(name, kDigits);
    // With leading set, "12-A07]" splits into 12, -A and 07 and goes up to "13-A08]"; without it,
    // to "12-A08]". A name of digits only is all tail, so it is stepped once.
    const std::wstring middle = leading ? TrimLeft(front, kDigits) : front;
    const std::wstring head = StepNumberText(name.substr(0, front.size() - middle.size()), up);
    const std::wstring tail = StepNumberText(name.substr(front.size()), up);
    if ((head.empty() && tail.empty()) || head.starts_with(L'-') || tail.starts_with(L'-')) return {};
    return head + middle + tail + bracket;
}

void AppendKonstrSelItem(std::wstring& choice, std::wstring_view name, bool priority, bool counted) {
    if (!choice.empty()) choice += L';';
    // One character carries both flags: "!" priority, "+" counted, "*" both. Adding B with both to
    // "A" gives "A;*B".
    if (priority || counted) choice += !counted ? L'!' : priority ? L'*' : L'+';
    choice += name;
}

bool HasKonstrPriorityMark(std::wstring_view entry) {
    return entry.starts_with(L'!') || entry.starts_with(L'*');
}

bool HasKonstrCountMark(std::wstring_view entry) {
    return entry.starts_with(L'+') || entry.starts_with(L'*');
}

}  // namespace tabulon
