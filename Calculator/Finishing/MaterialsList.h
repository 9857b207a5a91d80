// CMAT_QN: totals the finishes of many rooms by room type and material, and draws the table.
#pragma once

namespace calculator {

void MaterialsListCommand();

}  // namespace calculator
