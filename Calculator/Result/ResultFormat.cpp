/*
 * Scales a value and writes it as text, either raised to a step or with decimals, and builds the
 * matching format for a live field. FormatResult and CloseFieldExpression read the same
 * ResultFormat and have to change together, or a field would differ from the preview. The second
 * also calls the first, to see whether the present text has a decimal separator.
 */
#include "Calculator/Result/ResultFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

double RoundUpTo(double value, double step) {
    // A sum such as 15.000000000000002 is no reason to go up by a whole step.
    constexpr double kNoise = 1e-9;
    if (step == 0) return 0;
    const double steps = std::ceil(value / step - kNoise);
    // ceil gives -0 for a value of 0 and for -3 by step 5, and that would print as "-0".
    return steps == 0 ? 0 : steps * step;
}

}  // namespace

int DigitsOf(std::wstring_view precision) {
    const int64_t digits = std::abs(int64_t{ToInt(precision)});
    return static_cast<int>(std::min<int64_t>(digits, std::numeric_limits<int>::max()));
}

int DecimalsFor(int precisionMode, int digits) {
    // At least 1, because -0 equals 0 and would read as fixed decimals: 3 gives -3, and 0 gives
    // -1.
    return precisionMode == kAsForSpecifications ? -std::max(digits, 1) : std::max(digits, 0);
}

std::wstring FormatResult(double value, const ResultFormat& format, const MassPrecision& rules) {
    const double coefficient = CDrawEntity::TextToNumberSum(format.coefficient);
    if (coefficient == 0) return SystemUtil::DoubleToText(value);
    if (!format.step.empty()) return Format(L"%.0f", RoundUpTo(value * coefficient, std::fabs(ToInt(format.step))));
    // A negative number is not passed on as digits: FormatMass then gets no count, just the rules.
    const auto decimals = format.decimals >= 0 ? std::optional(format.decimals) : std::nullopt;
    std::wstring text = SystemUtil::FormatMass(value * coefficient, kComputedMass, rules, decimals);
    ApplyDecimalSeparator(text, rules.comma);
    return text;
}

std::wstring CloseFieldExpression(const std::wstring& expression, double value, const ResultFormat& format,
                                  const MassPrecision& rules) {
    const double coefficient = CDrawEntity::TextToNumberSum(format.coefficient);
    if (expression.empty() || coefficient == 0 || !format.step.empty()) return {};
    std::wstring code = expression + L" \\f \"%lu2%pr";
    if (format.decimals >= 0) code += std::to_wstring(format.decimals);
    // The present text decides: 12.5 has a separator and gets the zero-dropping code, 100 does
    // not.
    if (!rules.keepZeros && FindOneOf(FormatResult(value, format, rules), L".,") > 0) code += L"%zs8";
    if (rules.comma) code += L"%ds44";
    if (coefficient != 1) code += L"%ct8[" + SystemUtil::DoubleToText(coefficient) + L"]";
    return code + L"\">%";
}

}  // namespace calculator
