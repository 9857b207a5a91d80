// The second pass of laying out a template: the rectangle of every control.
#pragma once

#include "Platform/Windows/Layout/Measure.h"

namespace ui {

// `area` is at least as large as `content` needs. The controls come in the order of their declaration.
std::vector<PlacedControl> Arrange(const Box& content, const CRect& area);

}  // namespace ui
