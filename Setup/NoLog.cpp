// The installer runs before the product is in place and keeps no log. With these it links without the logger.
#include "Shared/Foundation/Log.h"

void LogDebug(const char*, std::wstring_view) {}
void LogInfo(const char*, std::wstring_view) {}
