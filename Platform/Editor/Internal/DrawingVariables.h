// The system variables that are stored in a drawing's header, in the form in which the user sees them: records and
// colours by name. Names are in upper case.
#pragma once

#include <optional>
#include <string>

#include "Platform/Editor/SystemVariables.h"

class GcApDocument;

namespace editor {

std::optional<SysVarValue> GetDrawingVariable(const GcApDocument& document, const std::wstring& name);

// The value must be of the variable's own kind. Setting the value that it has leaves the drawing unmodified.
bool SetDrawingVariable(GcApDocument& document, const std::wstring& name, const SysVarValue& value);

}  // namespace editor
