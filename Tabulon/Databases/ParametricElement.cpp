/*
 * Turns the text of an element such as "10x200" into its parameters and back, and works out its
 * mass from that text. ElementPattern holds the layout as pieces parted by "|": SplitByTemplate
 * walks them to cut a text up, Compose joins them to build one. EvaluateMassFormula picks one of
 * two kinds of formula by whether "[T" occurs: a product worked strictly from left to right, or
 * expressions into which parts of the text are put before they are computed.
 */
#include "Tabulon/Databases/ParametricElement.h"

#include <cmath>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kTokenStart = L"[T";
constexpr double kKilogramsPerTonne = 1000;

// -1 for a literal piece.
int ParameterIndex(std::wstring_view piece) {
    // The place in this list is the index into ElementValues, so the order must stay.
    return SystemUtil::FindStringNoCase(piece, {L"[E1]", L"[E2]", L"[E3]"});
}

double FiniteOrZero(double value) {
    // Division by zero gives infinity or NaN; either becomes 0 here.
    return std::isfinite(value) ? value : 0;
}

// "[c]" takes the number before the next "c" off the element's text.
double TakeFactor(std::wstring_view factor, std::wstring& element) {
    if (!factor.starts_with(L'[')) return ToDouble(factor);
    // An element that is used up gives 1, which leaves a product, quotient or power unchanged.
    if (element.empty()) return 1;
    const std::wstring delimiter(1, CharAt(factor, 1));
    const double value = SystemUtil::TextToDouble(Before(element, delimiter));
    element = After(element, delimiter);
    return value;
}

// There is no operator precedence: "2U3^2" is (2 x 3)^2 = 36. Each bracket factor shortens
// `element`, hence the copy by value: "[x]" on "10x200" gives 10 and leaves "200" for the next
// factor.
double EvaluateProduct(std::wstring_view formula, std::wstring element) {
    double value = 1;
    wchar_t operation = L'U';
    while (true) {
        // The delimiter in brackets may itself be an operator letter.
        const size_t end = formula.find_first_of(L"UD^", formula.starts_with(L'[') ? 2 : 0);
        const double factor = TakeFactor(formula.substr(0, end), element);
        value = FiniteOrZero(operation == L'U'   ? value * factor
                             : operation == L'D' ? value / factor
                                                 : std::pow(value, factor));
        if (end == formula.npos) return value;
        operation = formula[end];
        formula.remove_prefix(end + 1);
    }
}

// `token` is "T,start,end".
std::wstring TokenValue(std::wstring_view token, std::wstring_view element) {
    const std::wstring bounds = After(token, L",");
    const std::wstring start = Before(bounds, L",");
    const std::wstring end = After(bounds, L",");
    if (start.empty()) return end.empty() ? L"" : Before(element, end);
    // Without an end the last `start` counts, with one the first: in "10x200x3", "T,x" gives "3"
    // and "T,x,x" gives "200".
    const size_t found = end.empty() ? element.rfind(start) : element.find(start);
    const std::wstring_view rest = found == element.npos ? element : element.substr(found + 1);
    if (end.empty()) return std::wstring(rest);
    return Contains(rest, end) ? Before(rest, end) : L"";
}

double EvaluateWithTokens(std::wstring_view expression, std::wstring_view element) {
    std::wstring text;
    for (size_t start; (start = expression.find(kTokenStart)) != expression.npos;) {
        const size_t end = expression.find(L']', start);
        if (end == expression.npos) return 0;
        text += expression.substr(0, start);
        // Parts go in as text: "[T,,x]*[T,x]" on "10x200" becomes "10*200" before anything is
        // computed.
        text += TokenValue(expression.substr(start + 1, end - start - 1), element);
        expression.remove_prefix(end + 1);
    }
    return SystemUtil::EvaluateExpression(text.append(expression)).value_or(0);
}

}  // namespace

ElementPattern::ElementPattern(std::wstring_view parameters) : pattern_(parameters) {
    if (!Contains(parameters, L"\\")) return;
    labels_ = Before(parameters, L"\\");
    pattern_ = After(parameters, L"\\");
}

ElementValues ElementPattern::SplitByTemplate(std::wstring_view element, ElementValues values) const {
    const std::vector<std::wstring> pieces = Tokenize(pattern_, L"|");
    std::wstring rest = Trim(element);
    if (!pieces.empty() && ParameterIndex(pieces.front()) < 0) rest = Mid(rest, Length(pieces.front()));
    for (size_t i = 0; i < pieces.size() && !rest.empty(); ++i) {
        const int index = ParameterIndex(pieces[i]);
        if (index < 0) continue;
        if (i + 1 == pieces.size()) {
            values[index] = rest;
        } else if (const int end = Find(rest, pieces[i + 1].front()); end > 0) {
            values[index] = Left(rest, end);
            rest = Mid(rest, end);
            // Only the first character of the next piece was searched for; when the whole piece is
            // not there, just that character is skipped.
            rest = Mid(rest, rest.starts_with(pieces[i + 1]) ? Length(pieces[i + 1]) : 1);
        }
    }
    return values;
}

std::wstring ElementPattern::Compose(const ElementValues& values) const {
    std::wstring element;
    for (const std::wstring& piece : Tokenize(pattern_, L"|")) {
        const int index = ParameterIndex(piece);
        element += index < 0 ? piece : values[index];
    }
    return element;
}

FormulaResult EvaluateMassFormula(std::wstring_view formula, std::wstring_view element) {
    if (!Contains(formula, kTokenStart)) return {EvaluateProduct(formula, std::wstring(element))};
    const double mass = EvaluateWithTokens(Before(formula, L"$"), element);
    if (!Contains(formula, L"$")) return {mass};
    // For "[T,,x]*[T,x]$2*[T,x]" and "10x200" the mass is 2000 and the area 2 x 200 x 1000 / 2000
    // = 200. A mass of 0 makes the quotient infinite or NaN, and the area becomes 0.
    const double area = EvaluateWithTokens(After(formula, L"$"), element) * kKilogramsPerTonne / mass;
    return {mass, FiniteOrZero(std::round(area * 1000) / 1000)};
}

}  // namespace tabulon
