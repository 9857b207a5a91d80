// The arithmetic of the specification list, on values alone. A wrong sum here is a wrong order of steel.
//
// A quantity text is a number ("2", "2,5"), or a pair "2|3" whose two sides are added and multiplied side by side.
// Numbers are read with "," or "." as the point; a text that is no number reads as 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// Adds `added` to `sum`. Without a "|" on either side, plain numbers. Otherwise side by side, where a plain sum counts
// as a left side and a plain addend as a right side: 2|3 + 5 = 2|8, but 5 + 2|3 = 7|3.
void AddQuantityTexts(std::wstring& sum, std::wstring_view added);
// Each side of a pair is multiplied. A factor of 0 leaves the text alone.
std::wstring MultiplyQuantityText(std::wstring_view quantity, double factor);

// What one mark counts: the value of an expression ("2x3" is 6), else the text as it stands. A text forced with "$"
// stays as it is, "$" and all.
std::wstring PieceQuantity(std::wstring_view quantity);
// A component of a composite position: the position's quantity times the component's count, when that is above 1.
std::wstring ComponentQuantity(std::wstring_view quantity, std::wstring_view count);

// The sizes of an area "1000x2000" in millimetres; nothing when the text is no such product.
struct AreaSizes {
    double a = 0;
    double b = 0;
};
std::optional<AreaSizes> ParseAreaSizes(std::wstring_view length);

// What the marks of one area row have given so far. While all pieces have the same sizes, `area` is the area of one
// piece in square metres and `quantity` the count; once they differ, `area` is the total and `quantity` stays "1.0".
struct AreaTally {
    std::wstring quantity = L"0";
    std::optional<double> area;
    std::optional<AreaSizes> firstSizes;
    bool sizesDiffer = false;
};
void AddAreaPiece(AreaTally& tally, AreaSizes sizes, std::wstring_view pieceQuantity);

// The quantity that a row hands on: multiplied by the count of its construction unless the take-off takes it as it is.
struct ResultQuantityOptions {
    double multiplier = 1;  // below 1 counts as 1
    bool takeOff = false;
    bool cableNeeds = false;
    bool decimalComma = false;
};
std::wstring ResultQuantityText(std::wstring_view quantity, const ResultQuantityOptions& options);

// The next number of a renumbering: К12 -> К13, 1-9 -> 1-10, 5а -> 5а6, "" -> 1.
std::wstring NextPosNumber(std::wstring_view text);
// The position that a row key shows: the key cut before its first "$$$".
void CutAfterDollars(std::wstring& text);

// A filter of constructions: entries split at ";". A leading "+" makes it name what is taken (result 0); otherwise it
// names what is left out (result 1). An empty text gives 1 and leaves the array alone.
int SplitKonstrList(std::wstring_view text, std::vector<std::wstring>& entries);
// `mode` when an entry occurs in the text, else its opposite; an empty text gives the opposite.
int MatchFilterList(const std::vector<std::wstring>& entries, int mode, std::wstring_view text);

}  // namespace tabulon
