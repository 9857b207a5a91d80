// Editing the pre-selected entities by their grips.
#pragma once

#include <optional>

#include "Platform/Editor/Selection.h"

namespace editor {

// The grip of these entities that is nearest to a UCS point, within the pick box; in world coordinates.
std::optional<GcGePoint3d> GripAt(const SelectionSet& entities, const GcGePoint3d& point);

// Runs the command GRIP_STRETCH, which drags every grip of the pre-selection that lies at this world point.
void EditGrip(const GcGePoint3d& grip);

}  // namespace editor
