// System variables by name, without regard to case: those of the working drawing (CLAYER, DIMSCALE, ...), the host's
// own settings (CMDECHO, SAVETIME, ...) and read-only ones that tell its state (CMDNAMES, DBMOD, ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Geometry/Point.h"

using SysVarValue = std::variant<int, double, std::wstring, GcGePoint3d>;

// Nothing for an unknown name, and for a drawing's variable when no drawing is open.
std::optional<SysVarValue> gcedGetVar(std::wstring_view name);

// The value when it is of that kind (an integer counts as a real too), else 0 or an empty text.
int gcedGetVarInt(std::wstring_view name);
double gcedGetVarReal(std::wstring_view name);
std::wstring gcedGetVarString(std::wstring_view name);

// False for an unknown or read-only variable and for a value that it cannot take, such as a layer that is missing.
bool gcedSetVar(std::wstring_view name, const SysVarValue& value);
