/*
 * Answers the size questions of fonts from the glyph cache, which keeps FreeType and its fractions
 * of a pixel out of the interface.
 */
#include "Platform/Windows/Graphics/Font.h"

#include "Platform/Windows/Graphics/Glyphs.h"

CSize CFont::TextExtent(std::wstring_view text) const {
    // Rounds up to whole pixels: 65 units become 2.
    return {(glyphs::Advance(*this, text) + glyphs::kUnitsPerPixel - 1) / glyphs::kUnitsPerPixel, LineHeight()};
}

int CFont::LineHeight() const {
    const glyphs::LineMetrics metrics = glyphs::Metrics(*this);
    return metrics.ascent + metrics.descent;
}

int CFont::Ascent() const {
    return glyphs::Metrics(*this).ascent;
}
