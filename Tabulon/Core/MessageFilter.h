// Sees the host's window messages before the host does: a double click on one of the product's objects edits it,
// and Esc brings the dynamic blocks that were changed outside a command up to date. Another program can post the
// registered message "CommandQuorinAddPane" to put the scale pane back into the status bar.
#pragma once

#include "Platform/Windows/MessageLoop.h"

namespace tabulon {

extern const UINT gAddPaneMessage;

// Whether a double click opens row and position blocks: read once, when the module starts.
int ReadDblClickSetting();

// True when the message was dealt with.
bool QuorinMessageFilter(const MSG& message);

}  // namespace tabulon
