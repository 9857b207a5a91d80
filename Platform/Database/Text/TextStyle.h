// The text engine's front: measures one line of text and turns it into outlines, with no screen.
//
// Stored geometry (shelf lengths, row heights) depends on these measures, so every style is set in the one drafting
// font, whatever font file the drawing names. Only multi-line text may ask for another typeface, run by run, by its
// codes (DraftingFont.h says what becomes of one that the machine lacks). Text coordinates have their origin at the
// left end of the baseline. The codes of TextCodes.h (%%u, %%c, \U+XXXX ...) are understood.
#pragma once

#include <string_view>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Database/Text/DraftingFont.h"
#include "Platform/Geometry/Extents.h"

// The shapes of one line of text, in text coordinates.
struct TextOutline {
    using Contour = std::vector<GcGePoint2d>;  // closed; the first point is not repeated
    struct Rule {
        GcGePoint2d from, to;
    };

    std::vector<std::vector<Contour>> glyphs;  // each glyph is filled on its own, by the even-odd rule
    std::vector<Rule> rules;                   // underlines, overlines and strike-throughs
    bool isPartial = false;                    // glyphs or rules outside the range asked for were left out
};

struct GcGiTextStyle {
    double textSize = 1.0;        // height of a capital letter
    double xScale = 1.0;          // width factor
    double obliquingAngle = 0.0;  // radians; positive leans to the right
    bool backward = false;        // mirrored about the start of the text
    bool upsideDown = false;      // mirrored about the baseline
    Typeface typeface{};          // of a run of multi-line text

    bool operator==(const GcGiTextStyle&) const = default;

    // The settings of a text style record. A record without a fixed height leaves the size at 1, and an id that
    // cannot be opened gives the defaults.
    static GcGiTextStyle fromRecord(GcDbObjectId textStyleId);

    // Width (x) and height (y) of the text.
    // With `penUps` the width is the travel of the pen, outer blanks included; without, they are left out.
    // The height is the text size, or 0 for a blank text. With `raw` the codes count as the characters they are made
    // of.
    GcGePoint2d extents(std::wstring_view text, bool penUps = true, bool raw = false) const;

    TextOutline outline(std::wstring_view text, bool raw = false) const;
    // Only what may reach between `left` and `right` along the baseline, in text coordinates: a long line costs what
    // is shown of it.
    TextOutline outline(std::wstring_view text, bool raw, double left, double right) const;

    // The box around the line from baseline to capital height and everything drawn, tails and accents included.
    // Empty for an empty text.
    GcGeExtents box(std::wstring_view text, bool raw = false) const;
};
