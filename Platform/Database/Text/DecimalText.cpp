/*
 * Rounds the magnitude first, then edits the printed digits while their point is still a dot, and
 * adds the sign last.
 */
#include "Platform/Database/Text/DecimalText.h"

#include <algorithm>
#include <cmath>

#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

std::wstring DecimalText(double value, const DecimalFormat& format) {
    constexpr int kMostDecimals = 8;
    constexpr double kHair = 1e-6;  // of the last digit
    const int decimals = std::clamp(format.decimals, 0, kMostDecimals);
    const double unit = std::pow(10, decimals);
    const double magnitude = std::round(std::abs(value) * unit + kHair) / unit;

    std::wstring text = Format(L"%.*f", decimals, magnitude);
    // With no decimals there is no point to stop at, and 100 would shrink to 1.
    if (decimals > 0 && (format.zeroSuppression & DecimalFormat::kNoTrailingZeros))
        text = TrimRight(TrimRight(text, L"0"), L".");
    if ((format.zeroSuppression & DecimalFormat::kNoLeadingZero) && text.starts_with(L"0.")) text.erase(0, 1);
    if (format.separator != 0) std::ranges::replace(text, L'.', format.separator);
    // Tested after rounding: -0.001 at two decimals gives 0.00, without a minus.
    return value < 0 && magnitude > 0 ? L"-" + text : text;
}
