// How a text is fitted into a rectangle: alignment, line breaks, mnemonics and shortening. Drawing and measuring
// share this one layout, so a text always fits the size it was measured at.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Windows/Graphics/Font.h"

enum TextFormat : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,       // breaks lines between words at the rectangle's width
    DT_SINGLELINE = 0x20,      // line ends become blanks
    DT_NOCLIP = 0x100,         // may draw outside the rectangle
    DT_NOPREFIX = 0x800,       // "&" is an ordinary character instead of the mark of a mnemonic
    DT_END_ELLIPSIS = 0x8000,  // a line that is too wide ends in "..."
};

struct TextLine {
    std::wstring text;
    std::optional<size_t> mnemonic;  // the character to underline
};

// The lines `text` takes in a rectangle `width` pixels wide. A word wider than that is not broken.
std::vector<TextLine> BreakIntoLines(const CFont& font, std::wstring_view text, unsigned format, int width);

// The size of those lines. The width matters only with DT_WORDBREAK or DT_END_ELLIPSIS.
CSize MeasureText(const CFont& font, std::wstring_view text, unsigned format = DT_LEFT, int width = 0);

// Where the parts of a text between its tab characters start, and how wide the whole is. `tabStops` are ascending
// pixel offsets; a single stop repeats, and past the last of several the stops are eight characters apart.
struct TabbedText {
    struct Run {
        int x = 0;
        std::wstring text;
    };
    std::vector<Run> runs;
    int width = 0;
};
TabbedText LayOutTabs(const CFont& font, std::wstring_view text, const std::vector<int>& tabStops);
