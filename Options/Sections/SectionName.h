// The name of a section view, such as "1 - 1": a centred text that the user places.
#pragma once

#include "Platform/Database/ObjectId.h"

namespace options {

// The dialog starts from the text of the source, unless that is null.
void PlaceSectionName(GcDbObjectId sourceId);

void nsech_qn();

}  // namespace options
