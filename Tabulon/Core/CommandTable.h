// The commands of the specification module.
#pragma once

namespace tabulon {

void AddCommands();

}  // namespace tabulon
