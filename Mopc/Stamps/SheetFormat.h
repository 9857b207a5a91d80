// Inserts a sheet with its title block, and opens the title block for editing.
#pragma once

namespace mopc {

void FormatInsertCommand();

}  // namespace mopc
