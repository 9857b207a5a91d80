// The commands of the add-ons module.
#pragma once

namespace mopc {

void AddCommands();

}  // namespace mopc
