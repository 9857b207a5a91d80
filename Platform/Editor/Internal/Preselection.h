// The mouse in the drawing: selection boxes, and with no command active the pre-selection and its grips.
// Points are in the UCS.
#pragma once

#include <optional>

#include "Platform/Editor/Selection.h"

namespace editor {

// From left to right a window, from right to left a crossing; with both corners in one place, a pick.
SelectionSet EntitiesInDraggedBox(const GcGePoint3d& from, const GcGePoint3d& to);

// Asks for the opposite corner; without a mode the direction decides. Nothing when the user cancels.
std::optional<SelectionSet> AskForBox(const GcGePoint3d& corner, std::optional<BoxMode> mode);

void Preselect(const SelectionSet& entities, bool deselect = false);
void PreselectByClick(const GcGePoint3d& point, bool deselect);

}  // namespace editor
