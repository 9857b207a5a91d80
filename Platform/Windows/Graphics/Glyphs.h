// The glyphs of window fonts, read with FreeType and cached. Used by CFont and CDC; safe on any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Windows/Graphics/Font.h"

namespace glyphs {

// Advances and pen positions are in 64ths of a pixel, so that rounding does not add up along a line.
constexpr int kUnitsPerPixel = 64;

struct Image {
    int left = 0;  // from the pen's pixel
    int top = 0;   // from the baseline, upwards
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

struct LineMetrics {
    int ascent = 0;
    int descent = 0;
};

LineMetrics Metrics(const CFont& font);
int Advance(const CFont& font, std::wstring_view text);
// The characters that the font's own file has, in order of their codes.
std::vector<wchar_t> Characters(const CFont& font);
// The glyph for a pen that stands `fraction` units into a pixel. The reference stays valid.
const Image& Render(const CFont& font, wchar_t character, int fraction);

}  // namespace glyphs
