// Asks for the sizes of an opening.
#pragma once

#include <optional>
#include <string>

class CWnd;

namespace calculator {

// Starts from the record; nothing when the user cancels.
std::optional<std::wstring> EditOpening(CWnd& parent, std::wstring_view record);

}  // namespace calculator
