// SCALC_QN: the special calculator. Its dialog has a page for each thing that it can count.
#pragma once

namespace calculator {

struct CountOptions;

// The filter and the text settings that the calculator has stored.
CountOptions StoredCountOptions();

void SpecialCalculatorCommand();

}  // namespace calculator
