// The colours behind the colour indexes 1 to 255, as 0xRRGGBB.
#pragma once

#include <cstdint>

// White for index 7 and for anything that is not a colour of the palette.
std::uint32_t PaletteColor(int colorIndex);

// The index whose colour is nearest.
int NearestColorIndex(std::uint32_t rgb);
