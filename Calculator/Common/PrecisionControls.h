// The coefficient and the precision, as every dialog of the module offers them.
#pragma once

#include "Platform/Windows/DialogTemplate.h"

namespace calculator {

enum PrecisionControl {
    kPrecisionAsConfigured = 210,
    kPrecisionDecimals = 211,
    kDecimalsCombo = 223,
    kCoefficientCombo = 224,
};

ui::Element CoefficientRow();
// The radio buttons of the first two precision modes, and under them `furtherModes`.
ui::Element PrecisionGroup(std::initializer_list<ui::Element> furtherModes = {});

}  // namespace calculator
