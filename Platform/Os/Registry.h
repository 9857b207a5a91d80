// The current user's registry: text values under keys such as "Software\Vendor\Tool", kept in a file of the home.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace os {

std::optional<std::wstring> ReadRegistry(std::wstring_view key, std::wstring_view name);
// A failed write is reported, once until a write succeeds again: settings are written as they change, often as a
// window closes, and a user whose settings stop being kept is told so, not at every change.
bool WriteRegistry(std::wstring_view key, std::wstring_view name, std::wstring_view value);

// Who tells the user of a failed write: the editor shows it in a box. Without a handler it goes to standard error.
using RegistryFailureHandler = std::function<void(std::wstring_view message)>;
void SetRegistryFailureHandler(RegistryFailureHandler handler);

}  // namespace os
