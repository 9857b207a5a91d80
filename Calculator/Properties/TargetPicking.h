// Picking the text that receives a value.
#pragma once

#include <string_view>

#include "Platform/Database/ObjectId.h"

namespace calculator {

inline constexpr std::wstring_view kTargetPrompt = L"\nУкажите объект, в который будет записано значение:";

enum class MTextUse { kRefused, kAccepted };

// A text or, for a picked block, the attribute that the user then chooses. Null when the user cancels or picks
// something else, which the user is told.
GcDbObjectId PickText(std::wstring_view prompt, MTextUse mtext);

}  // namespace calculator
