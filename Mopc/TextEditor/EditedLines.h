// Single-line texts that are edited as the lines of one text. Adding a line adds a text below the last one.
#pragma once

#include "Mopc/TextEditor/EditedText.h"

namespace mopc {

// The settings that new texts are made with.
inline constexpr std::wstring_view kNewHeightKey = L"HText_TE";
inline constexpr std::wstring_view kNewWidthFactorKey = L"WText_TE";

// Takes at least one text, and puts them in reading order.
std::unique_ptr<EditedText> MakeEditedLines(const GcDbObjectIdArray& texts);

}  // namespace mopc
