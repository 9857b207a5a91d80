/*
 * Holds the text conversions that rows share, from masses and decimal separators to steel names
 * and running numbers. Most build a new string and leave their input alone; SetTextIfNotField
 * writes to a drawing text and PromoteDictionaryEntry reorders the caller's list.
 */
#include "Tabulon/Rows/Values/FieldTexts.h"

#include <algorithm>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"

namespace tabulon {

std::wstring NumberToText(double value, MassKind kind) {
    return SystemUtil::FormatMass(value, kind, gMassPrecision);
}

std::wstring SplitAtBar(std::wstring_view text, bool after) {
    return after ? After(text, L"|") : Before(text, L"|");
}

std::wstring SplitAtBarLocal(std::wstring_view text, bool after) {
    std::wstring local(text);
    // Works on a copy and covers both parts before the split, so "1.5|2.5" with a comma set gives
    // "1,5" or "2,5".
    ApplyDecimalSeparator(local);
    return SplitAtBar(local, after);
}

void SetTextIfNotField(GcDbText& text, std::wstring_view value) {
    BlockUtil::SetAttributeText(text, value);
}

std::wstring FormatDoubleLocal(double value) {
    std::wstring text = SystemUtil::DoubleToText(value);
    ApplyDecimalSeparator(text);
    return text;
}

bool IsCableLogForm(int form) {
    return form == kCableLogForm;
}
bool IsAreaQuantityName(std::wstring_view pos) {
    return Contains(pos, L"(площадью)");
}

std::wstring TextAfterFirstSpace(std::wstring_view text) {
    const size_t blank = text.find(L' ');
    return Trim(blank == std::wstring_view::npos ? text : text.substr(blank + 1));
}

std::wstring NormalizeSteelName(std::wstring_view text, bool cyrillic) {
    std::wstring grade = CDrawEntity::GetFirstWord(text);
    // "C245" is changed, but "C2" is too short and keeps its Latin letter.
    if (cyrillic && grade.size() >= 3 && grade.front() == L'C') grade.front() = L'С';
    return grade;
}

std::wstring IncrementTrailingNumber(std::wstring_view text) {
    // Only ASCII digits count, because the carry below works on the characters '0' to '9'.
    size_t digits = text.size();
    while (digits > 0 && IsDigit(text[digits - 1]) && text[digits - 1] < 0x80) --digits;
    if (digits == text.size()) return std::wstring(text);
    // Leading zeros are dropped: "A009" becomes "A10". The number is counted on as text, so a run of digits too long
    // for any integer still gets the next number.
    std::wstring number(text.substr(digits));
    // At least one digit is kept, so "A000" is counted from "0" and becomes "A1".
    number.erase(0, std::min(number.find_first_not_of(L'0'), number.size() - 1));
    size_t place = number.size();
    while (place > 0 && number[place - 1] == L'9') number[--place] = L'0';
    // Each trailing 9 has become 0. "A199" stops at the 1 and gives "A200"; "A999" runs out of
    // digits and needs a new leading 1, giving "A1000".
    if (place == 0) {
        number.insert(number.begin(), L'1');
    } else {
        ++number[place - 1];
    }
    return std::wstring(text.substr(0, digits)) + number;
}

void PromoteDictionaryEntry(std::vector<std::wstring>& phrases, int index, std::wstring_view phrase) {
    if (ToInt(CDrawEntity::ReadSettingsFile(L"Dictionary", L"SortDict", L"1")) == 0) return;
    if (!phrase.empty()) {
        const auto found = std::find(phrases.begin(), phrases.end(), phrase);
        // A phrase given overrides the index, and one not in the list leaves the order unchanged.
        index = found == phrases.end() ? -1 : static_cast<int>(found - phrases.begin());
    }
    if (index < 0 || index >= static_cast<int>(phrases.size())) return;
    // Index 2 turns a, b, c, d into c, a, b, d: the entries before it move down one place and the
    // rest stay.
    std::rotate(phrases.begin(), phrases.begin() + index, phrases.begin() + index + 1);
}

}  // namespace tabulon
