// The leader flag: an arrow, a leader to a bend, and beside the bend a multi-line text with a shelf under each line. It
// is one anonymous block with grips at the bend and at the side of the text.
#pragma once

#include <functional>

#include "Platform/Database/ObjectId.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Jigs/EntityReactor.h"

class GcDbMText;

namespace mopc {

class CDialogFlagOpt;

bool IsFlag(GcDbObjectId id);

// Lets the user draw one; null when he gives up.
GcDbObjectId PlaceFlag();

// Draws a flag anew after `change` has been made to its text, with its own settings unless others are given. Its
// copies stay as they are.
void RebuildFlag(GcDbObjectId flag, const std::function<void(GcDbMText&)>& change = {},
                 const CDialogFlagOpt* settings = nullptr);

// After a command that updates fields: a flag that carries a text of the field application shows that text.
void RebuildFieldFlags(std::wstring_view command);

class qnIzdEntityReactor : public qnEntityReactor {
public:
    // Draws the flag anew if exactly one of its grips has been moved.
    bool CheckIfMyEntityModified();
};

}  // namespace mopc
