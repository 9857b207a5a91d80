// How a total becomes the text that is shown, and the format that makes a live field show the same.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Foundation/MassPrecision.h"

namespace calculator {

// In the order of the radio buttons.
enum PrecisionMode { kAsForSpecifications, kFixedDecimals, kRoundUpToStep };

struct ResultFormat {
    int decimals = 0;          // negative: by magnitude, as masses are written
    std::wstring coefficient;  // one that reads as 0 leaves the value unformatted
    std::wstring step;         // when not empty, the value is raised to a multiple of this whole number
};

// The decimals for a choice of precision. A negative number still remembers the digits that were chosen.
int DecimalsFor(int precisionMode, int digits);
// The digits that a stored or typed precision names, its sign aside; the most negative number has no positive twin
// among integers, so it gives the largest.
int DigitsOf(std::wstring_view precision);

std::wstring FormatResult(double value, const ResultFormat& format, const MassPrecision& rules);

// Closes an open expression (FieldExpression.h). Empty when no field can show the result in that format.
std::wstring CloseFieldExpression(const std::wstring& expression, double value, const ResultFormat& format,
                                  const MassPrecision& rules);

}  // namespace calculator
