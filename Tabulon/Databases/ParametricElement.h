// Elements that are entered rather than listed, such as the plate "10x200": how the text is made of its parameters, and
// how its mass follows from the text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

using ElementValues = std::array<std::wstring, 3>;

// "Толщина|Ширина\[E1]|x|[E2]": the labels, which may be left out, and the pieces of the element's text.
class ElementPattern {
public:
    explicit ElementPattern(std::wstring_view parameters);

    const std::wstring& Labels() const { return labels_; }
    // A parameter that the text does not give keeps its entry of `values`.
    ElementValues SplitByTemplate(std::wstring_view element, ElementValues values = {}) const;
    std::wstring Compose(const ElementValues& values) const;

private:
    std::wstring labels_;
    std::wstring pattern_;
};

struct FormulaResult {
    double mass = 0;
    std::optional<double> area{};  // per tonne
};

// Either a product, "[x]U[]U0.00785", or expressions for the mass and the area, "[T,,x]*[T,x]$2*[T,x]". What cannot
// be computed is 0.
FormulaResult EvaluateMassFormula(std::wstring_view formula, std::wstring_view element);

}  // namespace tabulon
