// AMAT_QN: describes the finishes of one room, and keeps them with its contour.
#pragma once

namespace calculator {

void FinishCommand();

}  // namespace calculator
