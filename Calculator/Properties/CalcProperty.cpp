/*
 * Combines a calculation property with its anchor and evaluates the result. ApplyAnchor has to run
 * before EvaluateProperty for the anchor's coefficient and precision to count, as the evaluation
 * looks only at the property itself.
 */
#include "Calculator/Properties/CalcProperty.h"

#include "Calculator/Result/ResultFormat.h"
#include "Platform/Os/Numbers.h"

namespace calculator {

const CAnchorData* FindAnchor(const std::vector<CAnchorData>& anchors, std::wstring_view key) {
    const auto anchor = std::ranges::find(anchors, key, &CAnchorData::key);
    // The pointer leads into the caller's vector and ends with it.
    return anchor == anchors.end() ? nullptr : &*anchor;
}

void ApplyAnchor(CalcPropData& property, const std::vector<CAnchorData>& anchors) {
    const CAnchorData* anchor = FindAnchor(anchors, property.key);
    if (!anchor) return;
    property.coefficient = anchor->coefficient;
    property.objectLabel = anchor->objectLabel;
    property.precision = anchor->precision;
    // A negative precision such as "-1" is no digit count but marks the precision set for
    // specifications.
    property.precisionMode = ToInt(anchor->precision) < 0 ? kAsForSpecifications : kFixedDecimals;
    // A formula already in the property wins over the anchor's.
    if (property.formula.empty()) property.formula = anchor->formula;
}

std::optional<AnchorValue> EvaluateProperty(GcDbObjectId id, const CalcPropData& property) {
    const int decimals = DecimalsFor(property.precisionMode, DigitsOf(property.precision));
    return CAnchorUtil::EvaluateAnchorValue(CAnchorUtil::GetObjectValue(id, property.objectKind), property.coefficient,
                                            property.formula, decimals);
}

}  // namespace calculator
