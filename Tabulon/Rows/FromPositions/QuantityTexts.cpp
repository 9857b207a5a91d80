/*
 * Does arithmetic on quantity texts: each is split at the bar, both parts are evaluated as
 * numbers, and Join writes the results back as text.
 */
#include "Tabulon/Rows/FromPositions/QuantityTexts.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/Quantities.h"

namespace tabulon {
namespace {

struct Parts {
    std::wstring first;
    std::wstring second;
    bool barred = false;
};

Parts SplitParts(std::wstring_view text) {
    return {SplitAtBar(text, false), SplitAtBar(text, true), text.find(L'|') != std::wstring_view::npos};
}

// The bar depends on barred alone, so a second part of 0 is still written.
std::wstring Join(double first, double second, bool barred) {
    std::wstring text = FormatDoubleLocal(first);
    if (barred) text += L"|" + FormatDoubleLocal(second);
    return text;
}

}  // namespace

std::wstring ScaleQuantity(std::wstring_view quantity, double factor) {
    // A blank quantity stays blank instead of turning into a number.
    if (factor == 1.0 || Trim(quantity).empty()) return std::wstring(quantity);
    const Parts parts = SplitParts(quantity);
    // "2x3|4" with factor 2 becomes "12|8".
    return Join(EvaluateQuantity(parts.first) * factor, EvaluateQuantity(parts.second) * factor, parts.barred);
}

std::wstring AddQuantity(std::wstring_view old, std::wstring_view added, double factor) {
    const Parts a = SplitParts(old);
    const Parts b = SplitParts(added);
    // The factor applies to the added quantity only: "1|2" plus "3|4" with factor 2 gives "7|10".
    // A bar in either text gives the sum one.
    return Join(EvaluateQuantity(a.first) + EvaluateQuantity(b.first) * factor,
                EvaluateQuantity(a.second) + EvaluateQuantity(b.second) * factor, a.barred || b.barred);
}

int RowBlockColumnCount(std::wstring_view blockName) {
    const size_t dash = blockName.rfind(L'-');
    if (dash == std::wstring_view::npos) return 0;
    return ToInt(blockName.substr(dash + 1));
}

}  // namespace tabulon
