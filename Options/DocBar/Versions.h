// Numbered copies of a drawing's file: "plan.dwg" is kept as "plan-v1.dwg", "plan-v2.dwg" and so on. Both functions
// tell the user why they fail.
#pragma once

#include <optional>

#include "Options/DocBar/DocBarSettings.h"

namespace options {

// Creates the folder for the versions of "D:\A\plan.dwg": "D:\A\Versions\plan", or "<computer>\D\A\plan" in the folder
// of the settings.
std::optional<std::wstring> MakeVersionFolder(const std::wstring& file, const DocBarSettings& settings);

// Copies the file as it was last saved, and then deletes the oldest versions beyond the number to keep.
bool KeepVersion(const std::wstring& file, const DocBarSettings& settings);

}  // namespace options
