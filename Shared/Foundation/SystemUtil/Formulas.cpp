// SystemUtil: the front ends of the expression evaluator.
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/ExprParser.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

constexpr std::wstring_view kLatinPlaceholder = L"X";
constexpr std::wstring_view kCyrillicPlaceholder = L"Х";

std::optional<double> Evaluate(std::wstring_view typed, bool lettersAreOperators) {
    std::wstring text = Replace(typed, L",", L".");
    if (lettersAreOperators) text = Replace(Replace(Replace(text, L"x", L"*"), L"х", L"*"), L":", L"/");
    try {
        ExprParser parser;
        parser.Parse(text);
        if (const double value = parser.Evaluate(); std::isfinite(value)) return value;
    } catch (const TError&) {
        // Callers only need to know that the text has no value.
    }
    return std::nullopt;
}

// The evaluator knows no exponent form and takes one sign at most, hence the plain digits in brackets.
std::wstring AsOperand(double value) {
    const std::wstring text = SystemUtil::DoubleToText(value);
    if (!Contains(text, L"e")) return L'(' + text + L')';
    return Format(L"(%.*f)", std::max(0, 14 - ToInt(After(text, L"e"))), value);
}

}  // namespace

std::optional<double> SystemUtil::EvaluateExpression(std::wstring_view text) {
    return Evaluate(text, true);
}

double EvalExpression(std::wstring_view text, bool lettersAreOperators) {
    return Evaluate(text, lettersAreOperators).value_or(0);
}

bool SystemUtil::SubstitutePlaceholder(std::wstring& formula, double value) {
    const std::wstring latin = Replace(formula, kCyrillicPlaceholder, kLatinPlaceholder);
    if (!Contains(latin, kLatinPlaceholder)) return false;
    formula = TrimLeft(Replace(latin, kLatinPlaceholder, AsOperand(value)), L"=");
    return true;
}

double SystemUtil::ApplyFormula(std::wstring_view formula, double value) {
    if (formula.empty()) return 0;
    std::wstring text(formula);
    if (!SubstitutePlaceholder(text, value) && !text.starts_with(L'=')) return value + SystemUtil::TextToDouble(text);
    return EvaluateExpression(TrimLeft(text, L"=")).value_or(0);
}
