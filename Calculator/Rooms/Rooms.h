// A room is a contour, and a block whose attributes describe it.
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"

namespace calculator {

inline constexpr std::wstring_view kRoomBlockPrefix = L"qnArea";
inline constexpr std::wstring_view kNumberTag = L"НОМЕР";
inline constexpr std::wstring_view kAreaTag = L"ПЛОЩАДЬ";

// The classes that a room's area counts in. Each attribute holds a weight, usually 0 or 1.
inline constexpr std::wstring_view kUsefulTag = L"ПОЛЕЗНАЯ";
inline constexpr std::wstring_view kNormedTag = L"НОРМИРУЕМАЯ";
inline constexpr std::wstring_view kOtherNormedTag = L"РАСЧЕТНАЯ";
inline constexpr std::wstring_view kLivingTag = L"ЖИЛАЯ";

bool IsRoomBlock(GcDbObjectId id);
// A lightweight polyline or a hatch; null when the user cancels.
GcDbObjectId PickContour();

}  // namespace calculator
