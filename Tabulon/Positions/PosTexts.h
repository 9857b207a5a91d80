// The rules for the texts of a position mark. The upper text is a prefix, the position number and a qualifier that
// begins with a blank and "(", "*" or "/": "Ø12-150 (200)". Lengths are in millimetres.
#pragma once

#include <string>
#include <string_view>

#include "Tabulon/Positions/AutoPosSettings.h"

struct AttRec;

namespace tabulon {

// How the lower text shows the quantity. A mark stores it as the code of its XData.
enum PosQuantityMode { kQuantityThenUnit = -1, kQuantityHidden = 0, kUnitThenQuantity = 1 };

struct PosNumber {
    std::wstring number;
    std::wstring qualifier;  // with its blank
};
PosNumber SplitPosNumber(std::wstring_view text);

// The place of the "x" in "2x750"; 0 when the text is no such product.
int FindKolMultiplier(std::wstring_view text);
// "6 шт." or "шт. 6" for "2x3"; `mode` is a PosQuantityMode.
std::wstring FormatKolText(std::wstring_view quantity, int mode, bool comma);
// A measured length as a whole number, scaled and rounded as the settings say.
std::wstring FormatTakenLength(double length, const AutoPosSettings& settings);

// The automatic number: the profile, the separator and the length in the chosen unit.
std::wstring MakePosRecordKey(std::wstring_view profile, std::wstring_view length, const AutoPosSettings& settings);
// The reverse; both are empty when the text is no such number.
struct AutoNumberParts {
    std::wstring profile;
    std::wstring length;
};
AutoNumberParts SplitAutoNumber(std::wstring_view text, const AutoPosSettings& settings);

// What stands before and behind an automatic number.
std::wstring GetPosTextPrefix(std::wstring_view text, std::wstring_view separator);
std::wstring GetPosTextSuffix(std::wstring_view text, std::wstring_view separator);
// Puts a new number, and the pitch if there is one, between the prefix and the suffix of the current text.
std::wstring ComposePosText(std::wstring_view number, std::wstring_view currentText, std::wstring_view separator,
                            std::wstring_view pitch, bool dropSuffix);

// What the position page knows when it numbers a position by itself.
struct AutoPosInput {
    std::wstring profile;      // of the element
    std::wstring length;       // as typed: a number, an expression or a product such as "2x750"
    std::wstring currentText;  // the upper text
    std::wstring pitch;        // of the mark; "<>" for several values
    bool keepAround = false;   // keep the prefix and the suffix of the upper text
};
// The new upper text, empty when it stays.
std::wstring MakeAutoPosNumber(const AutoPosInput& input, const AutoPosSettings& settings);

// The count of bars spread over the mark's width at the pitch of its lower text, or their length in metres. Empty
// without a pitch.
std::wstring CalcBarsByPitch(const AttRec& position, bool runningMetres);

}  // namespace tabulon
