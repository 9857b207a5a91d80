// Keys as scripts name them: "Esc", "F2", "Ctrl+C", "Shift+Tab", "Num+", "ж".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Windows/Messages.h"

struct KeyPress {
    UINT key = 0;
    wchar_t character = 0;  // what it types, if anything
    std::vector<UINT> modifiers{};
};

std::optional<KeyPress> ParseKeyPress(std::wstring_view name);
