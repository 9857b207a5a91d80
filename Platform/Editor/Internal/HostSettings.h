// The system variables that belong to the host and not to a drawing. Names are in upper case.
#pragma once

#include <optional>
#include <string>

#include "Platform/Editor/SystemVariables.h"

namespace editor {

// Gives each its initial value, or the one that an earlier run has stored.
void LoadHostSettings();

std::optional<SysVarValue> GetHostSetting(const std::wstring& name);

// The value must be of the setting's own kind.
void SetHostSetting(const std::wstring& name, const SysVarValue& value);

}  // namespace editor
