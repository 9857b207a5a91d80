// The glyphs of the drafting font, read with FreeType and kept as polygons. They are unhinted and unkerned, and one
// unit is the height of a capital letter, so measures are proportional to the text height and never depend on a screen.
#pragma once

#include <string>
#include <vector>

#include "Platform/Geometry/Point.h"

struct DraftingGlyph {
    double advance = 0;
    std::vector<GcGePoint2dArray> contours;  // none for a blank
    GcGePoint2d min, max;                    // box of the contours
};

// A typeface that multi-line text asks for by its codes. No name is the drafting font.
struct Typeface {
    std::wstring name;
    bool bold = false;
    bool italic = false;

    bool operator==(const Typeface&) const = default;
    auto operator<=>(const Typeface&) const = default;
};

// A character that the font lacks is borrowed from the dialog font, and failing that shown as "?".
// A typeface is scaled so that its capital letters are as tall as the drafting font's. A family that the machine lacks
// is drawn in the drafting font, and so is a character that the family lacks. A bold or italic that a family has no
// font for, the drafting font's too, is imitated: bold by thickening the strokes, italic by leaning them.
const DraftingGlyph& GlyphOf(wchar_t character, const Typeface& typeface = {});
