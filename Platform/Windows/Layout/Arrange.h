// The second pass of laying out a template: the rectangle of every control.
#pragma once

#include "Platform/Windows/Layout/Measure.h"

namespace ui {

// `area` is at least as large as `content` needs. The controls come in the order of their declaration.
// `shown` tells for each of them, in that order, whether it is shown now (all are, beyond its end). A row or a column
// gives the room of an item with no shown control to the items that take spare room, and drops the gap before it;
// what such an item would take of the spare room itself stays empty, so that its neighbours keep their places.
std::vector<PlacedControl> Arrange(Box content, const CRect& area, const std::vector<bool>& shown = {});

}  // namespace ui
