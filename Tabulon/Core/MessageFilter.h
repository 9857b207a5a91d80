// Sees the host's window messages before the host does: a double click on one of the product's objects edits it,
// and Esc brings the dynamic blocks that were changed outside a command up to date.
#pragma once

#include "Platform/Windows/MessageLoop.h"

namespace tabulon {

// True when the message was dealt with.
bool QuorinMessageFilter(const MSG& message);

}  // namespace tabulon
