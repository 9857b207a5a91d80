// The value that an object with a calculation property sends to its target.
#pragma once

#include "Shared/Foundation/AnchorUtil.h"

namespace calculator {

// Null when the drawing has no anchor of that key.
const CAnchorData* FindAnchor(const std::vector<CAnchorData>& anchors, std::wstring_view key);

// The property's anchor, if it still exists, supplies the coefficient, the target, the precision and a missing formula.
void ApplyAnchor(CalcPropData& property, const std::vector<CAnchorData>& anchors);

// Nothing when the formula is wrong.
std::optional<AnchorValue> EvaluateProperty(GcDbObjectId id, const CalcPropData& property);

}  // namespace calculator
