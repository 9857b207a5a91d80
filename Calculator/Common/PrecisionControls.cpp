/*
 * Builds the layout elements for choosing a coefficient and a precision; reading the choices back
 * is left to the dialog that embeds them.
 */
#include "Calculator/Common/PrecisionControls.h"

namespace calculator {

using namespace ui;

Element CoefficientRow() {
    return Row{L"Коэффициент",
               Combo(kCoefficientCombo).Items({L"1", L"0.1", L"0.01", L"0.001", L"0.0001", L"0.000001"})};
}

Element PrecisionGroup(std::initializer_list<Element> furtherModes) {
    std::vector<Element> rows{Radio(kPrecisionAsConfigured, L"Как настроено для спецификаций"),
                              Row{Radio(kPrecisionDecimals, L"Количество знаков"),
                                  Combo(kDecimalsCombo).Items({L"0", L"1", L"2", L"3", L"4", L"5"}).Chars(6).Grow()}};
    // The caller's modes follow the two fixed rows, so they stand third and later.
    rows.insert(rows.end(), furtherModes);
    return Group{L"Точность вычисления", Grid(rows)};
}

}  // namespace calculator
