// AREASUM_QN: adds up the areas of marked rooms, all or those of one class, or shifts their numbers.
#pragma once

namespace calculator {

void AreaSumCommand();

}  // namespace calculator
