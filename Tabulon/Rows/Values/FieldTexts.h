// Small text rules of rows that the editor, the positions, the items and the take-off share: masses by the module's
// rules, the decimal separator of the settings, the "|" that joins two parts of a field, field codes, file kinds,
// steel names and running numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Shared/Foundation/MassPrecision.h"

class GcDbText;

namespace tabulon {

// A mass written by the module's precision rules, whether or not a row editor exists.
std::wstring NumberToText(double value, MassKind kind);

// The part before the first "|" (the whole text without one), or after it (nothing without one).
std::wstring SplitAtBar(std::wstring_view text, bool after);
// With the separator of the settings, the part before the first "|" (the whole text without one), or after it
// (nothing without one).
std::wstring SplitAtBarLocal(std::wstring_view text, bool after);
// A field code becomes the text's field; any other text is its plain string.
void SetTextIfNotField(GcDbText& text, std::wstring_view value);
// Up to 15 significant digits, with the separator of the settings.
std::wstring FormatDoubleLocal(double value);

bool IsCableLogForm(int form);
// The element is counted by its area: its position holds "(площадью)".
bool IsAreaQuantityName(std::wstring_view pos);

// Trimmed; without a blank, the whole text.
std::wstring TextAfterFirstSpace(std::wstring_view text);
// The first word. With `cyrillic`, a Latin "C" that begins a grade of 3 letters or more becomes the Cyrillic "С".
std::wstring NormalizeSteelName(std::wstring_view text, bool cyrillic);
// "Поз12" becomes "Поз13" and "A009" "A10"; a text that does not end in a digit stays.
std::wstring IncrementTrailingNumber(std::wstring_view text);
// Moves the phrase (or the entry at `index` when the phrase is empty) to the top, unless the user keeps the order
// ("Dictionary"/"SortDict" = 0).
void PromoteDictionaryEntry(std::vector<std::wstring>& phrases, int index, std::wstring_view phrase);

}  // namespace tabulon
