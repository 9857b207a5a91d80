// Editing title blocks, and keeping the name of the sheet format in them.
#pragma once

#include "Platform/Database/ObjectId.h"

namespace mopc {

// With an id, that stamp is a new one, and starts with the values last applied in the drawing. True when the editor
// was shown.
bool EditStamps(bool wholeDrawing, GcDbObjectId id);

void StampEditCommand();
void StampEditAllCommand();

// Writes the format that a dynamic sheet has now into its attribute "!ФОРМАТ".
void RefreshFormatAttribute(GcDbObjectId stamp);

}  // namespace mopc
