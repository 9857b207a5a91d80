// What the installer and the main module's relocation check agree on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::wstring_view kMenuGroup = L"QUORIN++";
// The host's environment value that lists the support folders, separated by ";".
inline constexpr std::wstring_view kSupportPathName = L"ACAD";

// The first line of "Setup.ini" in the product folder: where the product has moved to. Nothing when it has not.
std::optional<std::wstring> ReadInstallFolder(std::wstring_view productFolder);
