// Log lines of the modules. `function` is the caller's "Class::Method". A line that is filtered out costs little.
#pragma once

#include <string_view>

void LogDebug(const char* function, std::wstring_view message = {});
void LogInfo(const char* function, std::wstring_view message = {});
