// Lays multi-line text out: wraps its words, spaces and aligns the lines, and gives positioned single-line pieces.
// Drawing, measuring and exploding all use the result. Coordinates have their origin at the attachment point.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/Color.h"
#include "Platform/Database/Text/TextStyle.h"

// The distance between baselines at a spacing factor of 1, in text heights.
inline constexpr double kMTextLinePitch = 5.0 / 3.0;

struct MTextFrame {
    GcGiTextStyle style;
    double width = 0;  // lines wrap at blanks to stay within it; 0 never wraps
    // Where the attachment point lies: 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
    double across = 0;
    double down = 0;
    double lineSpacingFactor = 1;
    bool exactSpacing = false;  // larger letters do not push the lines apart

    bool operator==(const MTextFrame&) const = default;
};

struct MTextLayout {
    struct Piece {
        std::wstring text;     // with single-line codes
        GcGePoint2d position;  // left end of the baseline
        GcGiTextStyle style;
        std::optional<GcCmColor> color;
    };

    std::vector<Piece> pieces;  // in reading order
    std::vector<TextOutline::Rule> fractionBars;
    GcGeExtents box;  // from the top of the first line to the baseline of the last, as wide as the lines reach
    int lineCount = 0;
    bool hasPieces = false;  // the whole text has some, whether or not they are in `pieces`
    bool isPartial = false;  // pieces or bars that could not be seen were left out
};

MTextLayout LayOutMText(std::wstring_view contents, const MTextFrame& frame);

// A piece as it is laid out, good only while it is being handed on.
struct MTextPieceView {
    std::wstring_view text;  // with single-line codes
    GcGePoint2d position;    // left end of the baseline
    const GcGiTextStyle& style;
    const std::optional<GcCmColor>& color;
};

// For a text too long to be held as pieces all at once, and for its measures. Only what may reach into `shown`, a
// rectangle in the coordinates of the layout (everything, without it), is laid out: the pieces go to `visit` in reading
// order, or nowhere when it is empty, and the bars into the result. The box and line count are those of the whole
// text, and where something is laid out it is where the whole layout has it.
MTextLayout LayOutMText(std::wstring_view contents, const MTextFrame& frame, const std::optional<GcGeExtents>& shown,
                        const std::function<void(const MTextPieceView&)>& visit);

// The box, line count and whether there are pieces, as above, without pieces or bars.
MTextLayout MeasureMText(std::wstring_view contents, const MTextFrame& frame);
