// Turning input into points: the cursor, the last point given, ORTHOMODE and the rubber band. Points are in the UCS.
#pragma once

#include <optional>

#include "Platform/Editor/Internal/Input.h"

namespace editor {

GcGePoint3d CursorPoint();
void RememberCursor(const GcGePoint3d& point);

// What "@" refers to. Remembering a point also puts the cursor there.
GcGePoint3d LastPoint();
void RememberPoint(const GcGePoint3d& point);

// Where the cursor counts as being, under ORTHOMODE.
GcGePoint3d ConstrainedCursor(const std::optional<GcGePoint3d>& base);

// The point that the input stands for; nothing when it is no point. With a base, a number is a distance towards the
// cursor.
std::optional<GcGePoint3d> PointOf(const Input& input, const std::optional<GcGePoint3d>& base = {});

// Half the side of the pick box, in drawing units.
double PickAperture();

}  // namespace editor
