// Turns a double click on a text, a flag or a title block into the command that edits it.
#pragma once

#include "Platform/Windows/Messages.h"

namespace mopc {

// True when the message was such a click.
bool AddonsMessageFilter(const MSG& message);

}  // namespace mopc
