// The commands of the calculator module.
#pragma once

namespace calculator {

void AddCommands();

}  // namespace calculator
