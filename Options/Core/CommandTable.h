// The commands of the main module.
#pragma once

namespace options {

void AddCommands();

}  // namespace options
