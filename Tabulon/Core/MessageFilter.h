// Sees the host's window messages before the host does: a double click on one of the product's objects edits it, as
// does its item in the drawing's menu, and Esc brings the dynamic blocks that were changed outside a command up to
// date. Another program can post the registered message "CommandQuorinAddPane" to put the scale pane back into the
// status bar.
#pragma once

#include "Platform/Editor/DrawingMenu.h"
#include "Platform/Windows/MessageLoop.h"

namespace tabulon {

extern const UINT gAddPaneMessage;

// Whether a double click opens row and position blocks: read once, when the module starts.
int ReadDblClickSetting();

// The item that edits the one selected object, if it is one of ours.
std::vector<ObjectMenuItem> ObjectMenuItems(const SelectionSet& selected);

// True when the message was dealt with.
bool QuorinMessageFilter(const MSG& message);

}  // namespace tabulon
