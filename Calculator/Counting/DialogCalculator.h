// SCALC_QN: the special calculator. Its dialog has a page for each thing that it can count.
#pragma once

namespace calculator {

void SpecialCalculatorCommand();

}  // namespace calculator
