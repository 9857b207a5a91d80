// The host's dialog for choosing a colour by its index.
#pragma once

#include <optional>

#include "Platform/Windows/Types.h"

// Nothing when the user cancels. With `allowByLayer`, ByLayer and ByBlock may be chosen too.
std::optional<int> gcedSetColorDialog(int current, bool allowByLayer = true);

// The colour behind an index, for painting controls.
COLORREF IndexColor(int colorIndex);
