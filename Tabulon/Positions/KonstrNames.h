// Names of constructions as text: numbered series, and several chosen names in one text.
#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// One up or down, keeping the leading zeros: "09" gives "10", "05" down gives "04".
std::wstring StepNumberText(std::wstring_view number, bool up);
// Steps the number at the end of the name and, with `leading`, the one at its start: "Кр-1" gives "Кр-2". Empty when
// the name has no number or the step would go below 0.
std::wstring NextKonstrName(std::wstring_view name, bool up, bool leading);

// A choice of several names is separated by ";". A mark before a name says that it has priority ("!"), that its
// quantity is counted ("+"), or both ("*").
void AppendKonstrSelItem(std::wstring& choice, std::wstring_view name, bool priority, bool counted);
bool HasKonstrPriorityMark(std::wstring_view entry);
bool HasKonstrCountMark(std::wstring_view entry);

}  // namespace tabulon
