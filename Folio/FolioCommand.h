// The command that shows the library, and then inserts or opens the drawing that was chosen.
#pragma once

namespace folio {

void FolioCommand();

}  // namespace folio
