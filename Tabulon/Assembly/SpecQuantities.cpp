/*
 * Does the arithmetic on quantities, sizes and positions that are kept as text. A quantity is
 * either one number or a pair "left|right", and the functions that add, multiply or format it look
 * for the bar first. Values are turned into numbers for the sum and back into text at once, so
 * callers store and show the same string. Area rows are built piece by piece in a tally that the
 * caller holds and passes in again. The last functions work on position keys and filter lists,
 * where a list is split first and its mode is then handed to the matching.
 */
#include "Tabulon/Assembly/SpecQuantities.h"

#include <algorithm>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

constexpr wchar_t kBar = L'|';
// Sizes are in millimetres and areas in square metres: 1000 by 2000 gives 2.
constexpr double kSquareMillimetresPerMetre = 0.000001;

struct Sides {
    std::wstring left;
    std::wstring right;
};

// A part after "|" exists only when the "|" is not the last character.
Sides SplitSides(std::wstring_view text) {
    // The text must hold a bar. Without one, npos + 1 wraps to 0 and both sides would be the whole
    // text.
    const size_t bar = text.find(kBar);
    return {std::wstring(text.substr(0, bar)), std::wstring(text.substr(bar + 1))};
}

}  // namespace

void AddQuantityTexts(std::wstring& sum, std::wstring_view added) {
    const bool sumIsPair = Contains(sum, L"|");
    const bool addedIsPair = Contains(added, L"|");
    if (!sumIsPair && !addedIsPair) {
        sum = SystemUtil::DoubleToText(SystemUtil::TextToDouble(sum) + SystemUtil::TextToDouble(added));
        return;
    }
    const Sides a = sumIsPair ? SplitSides(sum) : Sides{sum, {}};
    const Sides b = addedIsPair ? SplitSides(added) : Sides{{}, std::wstring(added)};
    sum = SystemUtil::DoubleToText(SystemUtil::TextToDouble(a.left) + SystemUtil::TextToDouble(b.left)) + kBar +
          SystemUtil::DoubleToText(SystemUtil::TextToDouble(a.right) + SystemUtil::TextToDouble(b.right));
}

std::wstring MultiplyQuantityText(std::wstring_view quantity, double factor) {
    // A factor of 0 means that none is given, so the quantity comes back unchanged instead of
    // becoming 0.
    if (factor == 0) return std::wstring(quantity);
    if (!Contains(quantity, L"|")) return SystemUtil::DoubleToText(SystemUtil::TextToDouble(quantity) * factor);
    const Sides sides = SplitSides(quantity);
    return SystemUtil::DoubleToText(SystemUtil::TextToDouble(sides.left) * factor) + kBar +
           SystemUtil::DoubleToText(SystemUtil::TextToDouble(sides.right) * factor);
}

// Text that cannot be calculated is returned as it stands.
std::wstring PieceQuantity(std::wstring_view quantity) {
    KolValue value = CalcKolExpression(quantity);
    return value.evaluated ? std::move(value.text) : std::wstring(quantity);
}

std::wstring ComponentQuantity(std::wstring_view quantity, std::wstring_view count) {
    const double times = SystemUtil::TextToDouble(count);
    const std::wstring piece = PieceQuantity(quantity);
    // A count that is empty, zero or one does not multiply, so a missing count cannot wipe out the
    // quantity.
    if (times <= 1) return piece;
    return SystemUtil::DoubleToText(times * SystemUtil::TextToDouble(piece));
}

// The sign must have something before it: at position 0 there is no first size, and the text is no
// area.
std::optional<AreaSizes> ParseAreaSizes(std::wstring_view length) {
    const int times = FindKolMultiplier(length);
    if (times <= 0) return std::nullopt;
    return AreaSizes{SystemUtil::TextToDouble(Left(length, times)), SystemUtil::TextToDouble(Mid(length, times + 1))};
}

void AddAreaPiece(AreaTally& tally, AreaSizes sizes, std::wstring_view pieceQuantity) {
    const bool isFirst = !tally.area;
    // Sizes are compared with the first piece and in order, so 500 by 1000 differs from 1000 by
    // 500. Once sizesDiffer is set, no later piece counts as the same.
    const bool sameSizes =
        !tally.sizesDiffer && tally.firstSizes && tally.firstSizes->a == sizes.a && tally.firstSizes->b == sizes.b;
    if (isFirst) tally.firstSizes = sizes;
    // Three pieces of 1000 by 2000 followed by two of 500 by 1000 give 2 * 3 + 0.5 * 2 = 7, with
    // the quantity set to 1.0. The next piece then adds to 7 * 1.0.
    if (!isFirst && !sameSizes) {
        // From now on the row counts the whole area once.
        double total = *tally.area * SystemUtil::TextToDouble(tally.quantity);
        total += sizes.a * sizes.b * SystemUtil::TextToDouble(pieceQuantity) * kSquareMillimetresPerMetre;
        tally.area = total;
        tally.quantity = L"1.0";
        tally.sizesDiffer = true;
        return;
    }
    tally.area = sizes.a * sizes.b * kSquareMillimetresPerMetre;
    AddQuantityTexts(tally.quantity, pieceQuantity);
}

std::wstring ResultQuantityText(std::wstring_view quantity, const ResultQuantityOptions& options) {
    // A pair is returned as it is, without the multiplier or the decimal separator.
    if (Contains(quantity, L"|")) return std::wstring(quantity);
    std::wstring text;
    if (options.takeOff && options.cableNeeds) {
        text = Replace(quantity, L",", L".");  // taken as it is, in the separator of the settings
    } else if (options.takeOff) {
        text = SystemUtil::DoubleToText(SystemUtil::TextToDouble(quantity));
    } else {
        // A multiplier below 1, also an unset 0, counts as 1.
        text = SystemUtil::DoubleToText(SystemUtil::TextToDouble(quantity) * std::max(options.multiplier, 1.0));
    }
    ApplyDecimalSeparator(text, options.decimalComma);
    return text;
}

std::wstring NextPosNumber(std::wstring_view text) {
    // Digits at the end are counted on as text, so a number too long for an integer does not overflow.
    if (!text.empty() && IsDigit(text.back())) return IncrementTrailingNumber(text);
    // Otherwise the number that the text begins with, 0 when none, follows the whole text: "5а" gives "5а6".
    return std::wstring(text) + std::to_wstring(int64_t{ToInt(text)} + 1);
}

void CutAfterDollars(std::wstring& text) {
    if (const size_t at = text.find(L"$$$"); at != std::wstring::npos) text.resize(at);
}

// A leading "+" gives mode 0, its absence mode 1: "+A;B" returns 0 and "A;B" returns 1, both with
// the entries A and B. Empty text returns 1 and leaves entries untouched.
int SplitKonstrList(std::wstring_view text, std::vector<std::wstring>& entries) {
    if (text.empty()) return 1;
    const bool takes = text.front() == L'+';
    entries = SystemUtil::SplitText(TrimLeft(text, L"+"), L';');
    return takes ? 0 : 1;
}

// An empty entry, as "A;;B" gives, would find itself in every text and so decide for every row.
int MatchFilterList(const std::vector<std::wstring>& entries, int mode, std::wstring_view text) {
    // Empty text counts as not found. The mode must be 0 or 1: a text that holds an entry returns
    // the mode itself, any other text the opposite.
    if (text.empty()) return !mode;
    const bool found = std::ranges::any_of(
        entries, [&](const std::wstring& entry) { return !entry.empty() && Contains(text, entry); });
    return found ? mode : !mode;
}

}  // namespace tabulon
