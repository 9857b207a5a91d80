// Memory that has served its purpose before its owner frees it.
#pragma once

namespace os {

// Gives the whole pages that lie within [begin, end) back to the system at once; they read as zeros afterwards. The
// memory stays the caller's, to write again or to free.
void DiscardPages(char* begin, char* end);

}  // namespace os
