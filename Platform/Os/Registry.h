// The current user's registry: text values under keys such as "Software\Vendor\Tool", kept in a file of the home.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

std::optional<std::wstring> ReadRegistry(std::wstring_view key, std::wstring_view name);
bool WriteRegistry(std::wstring_view key, std::wstring_view name, std::wstring_view value);

}  // namespace os
