#include "Shared/Controls/Bitmaps.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "Platform/Windows/Graphics/SystemColors.h"

namespace {

using Pixel = CBitmap::Pixel;

constexpr Pixel kOpaque = 0xFF000000;

int RedOf(COLORREF color) {
    return static_cast<int>(color & 0xFF);
}
int GreenOf(COLORREF color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
int BlueOf(COLORREF color) {
    return static_cast<int>(color >> 16 & 0xFF);
}

// The colour of a pixel as if it were opaque.
COLORREF UnblendedColor(Pixel pixel) {
    const unsigned alpha = pixel >> 24;
    const auto channel = [&](int shift) { return static_cast<int>((pixel >> shift & 0xFF) * 255 / alpha); };
    return RGB(channel(16), channel(8), channel(0));
}

// The colour at the given opacity, as the pixels of a bitmap hold it, but opaque: as if drawn on black.
Pixel OnBlack(COLORREF color, unsigned alpha) {
    const auto channel = [&](int value) { return static_cast<Pixel>(value) * alpha / 255; };
    return kOpaque | channel(RedOf(color)) << 16 | channel(GreenOf(color)) << 8 | channel(BlueOf(color));
}

COLORREF SystemGrey(COLORREF color) {
    static constexpr std::array<std::pair<COLORREF, SystemColor>, 5> kGreys{{
        {RGB(255, 255, 255), COLOR_WINDOW},
        {RGB(0, 0, 0), COLOR_WINDOWTEXT},
        {RGB(223, 223, 223), COLOR_3DLIGHT},
        {RGB(192, 192, 192), COLOR_BTNFACE},
        {RGB(128, 128, 128), COLOR_BTNSHADOW},
    }};
    const auto grey = std::ranges::find(kGreys, color, &std::pair<COLORREF, SystemColor>::first);
    return grey == kGreys.end() ? color : GetSysColor(grey->second);
}

}  // namespace

COLORREF FindNearestColour(COLORREF color, std::span<const PaletteEntry> table) {
    int best = 768;
    COLORREF nearest = RGB(0, 0, 0);
    for (const PaletteEntry& entry : table) {
        const int distance = std::abs(entry.red - RedOf(color)) + std::abs(entry.green - GreenOf(color)) +
                             std::abs(entry.blue - BlueOf(color));
        if (distance < best) {
            best = distance;
            nearest = RGB(entry.red, entry.green, entry.blue);
        }
    }
    return nearest;
}

COLORREF GetBitmapCornerColour(const CBitmap& bitmap) {
    return bitmap.GetPixel({0, 0});
}

SplitImage SplitBitmap(const CBitmap& bitmap, COLORREF maskColor, UINT flags) {
    if (bitmap.IsEmpty()) return {};
    if (maskColor == kCornerColor) maskColor = GetBitmapCornerColour(bitmap);
    SplitImage split{CBitmap(bitmap.Size(), RGB(0, 0, 0)), CBitmap(bitmap.Size(), RGB(255, 255, 255))};
    const std::span<const Pixel> source = bitmap.Pixels();
    const std::span<Pixel> image = split.image.MutablePixels();
    const std::span<Pixel> mask = split.mask.MutablePixels();
    for (size_t i = 0; i < source.size(); ++i) {
        const unsigned alpha = source[i] >> 24;
        if (alpha == 0) continue;
        COLORREF color = UnblendedColor(source[i]);
        // The mask colour is that of the picture, before any grey takes the scheme's colour.
        if (maskColor != CLR_NONE && color == maskColor) continue;
        if (flags & kSystemGreys) color = SystemGrey(color);
        image[i] = OnBlack(color, alpha);
        mask[i] = kOpaque | (255 - alpha) * 0x010101;
    }
    return split;
}

CBitmap JoinImageAndMask(const CBitmap& image, const CBitmap& mask) {
    CBitmap joined = image;
    const std::span<const Pixel> clearness = mask.Pixels();
    const std::span<Pixel> pixels = joined.MutablePixels();
    for (size_t i = 0; i < pixels.size() && i < clearness.size(); ++i) {
        const Pixel alpha = 255 - (clearness[i] >> 8 & 0xFF);
        Pixel pixel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8) pixel |= std::min(pixels[i] >> shift & 0xFF, alpha) << shift;
        pixels[i] = pixel;
    }
    return joined;
}

CBitmap JoinBitmaps(std::span<const CBitmap> bitmaps, bool vertical) {
    CSize size;
    for (const CBitmap& bitmap : bitmaps) {
        if (bitmap.IsEmpty()) continue;
        if (vertical) {
            size = {std::max(size.cx, bitmap.Width()), size.cy + bitmap.Height()};
        } else {
            size = {size.cx + bitmap.Width(), std::max(size.cy, bitmap.Height())};
        }
    }
    CBitmap joined(size, RGB(255, 255, 255));
    if (joined.IsEmpty()) return joined;
    CPoint at;
    for (const CBitmap& bitmap : bitmaps) {
        if (bitmap.IsEmpty()) continue;
        joined.Paste(at, bitmap);
        vertical ? at.y += bitmap.Height() : at.x += bitmap.Width();
    }
    return joined;
}

void DrawBitmap(CDC& dc, CPoint at, const CBitmap& bitmap, RasterOp operation) {
    dc.BitBlt(at, bitmap, operation);
}

void StretchDrawBitmap(CDC& dc, const CRect& rect, const CBitmap& bitmap, RasterOp operation) {
    if (rect.IsRectEmpty() || bitmap.IsEmpty()) return;
    dc.BitBlt(rect.TopLeft(), bitmap.Scaled(rect.Size()), operation);
}

CBitmap CreateScreenBitmap(int width, int height) {
    return CBitmap({width, height}, RGB(0, 0, 0));
}
