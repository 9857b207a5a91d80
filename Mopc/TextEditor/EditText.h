// The text editor's command.
#pragma once

#include "Platform/Database/ObjectId.h"

namespace mopc {

// Edits that leader flag or, with a null id, what the user selects. Selecting nothing starts a new text.
void EditText(GcDbObjectId flag);

}  // namespace mopc
