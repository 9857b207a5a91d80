// The fonts of windows. Text is measured from the font files themselves, so it needs no display and has the same
// size on every machine.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Windows/Types.h"

// A default-constructed font is the one dialogs use. Text in another typeface is measured from that font's file, and
// so depends on the machine.
struct CFont {
    static constexpr int kDialogHeight = 12;

    int height = kDialogHeight;  // the size of the em in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::wstring face;  // a family of the machine's fonts (os::FontFaces); empty, or one it lacks: the dialog font

    bool operator==(const CFont&) const = default;

    // The size of `text` as one line, every character taken literally. TextFormat.h measures wrapped text.
    CSize TextExtent(std::wstring_view text) const;
    // The distance from one line of text to the next.
    int LineHeight() const;
    // The distance from the top of a line to its baseline.
    int Ascent() const;
};
