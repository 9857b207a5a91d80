// The glyphs of the drafting font, read with FreeType and kept as polygons. They are unhinted and unkerned, and one
// unit is the height of a capital letter, so measures are proportional to the text height and never depend on a screen.
#pragma once

#include <vector>

#include "Platform/Geometry/Point.h"

struct DraftingGlyph {
    double advance = 0;
    std::vector<GcGePoint2dArray> contours;  // none for a blank
    GcGePoint2d min, max;                    // box of the contours
};

// A character that the font lacks is borrowed from the dialog font, and failing that shown as "?".
const DraftingGlyph& GlyphOf(wchar_t character);
