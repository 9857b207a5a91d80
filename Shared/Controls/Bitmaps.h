// Bitmaps as the controls use them: an image strip split into images and masks by a mask colour, strips joined, and
// bitmaps drawn. The loading of bitmap resources is in BitmapResources.h.
#pragma once

#include <cstdint>
#include <span>

#include "Platform/Windows/Graphics/Bitmap.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

// A mask colour that stands for the colour of the bitmap's top left pixel. CLR_NONE stands for no mask colour.
inline constexpr COLORREF kCornerColor = 0xFF000000;

// A flag of the splitters: the standard greys of a picture take the colours of the desktop's scheme. White becomes
// the window colour, black the window text, 0xDFDFDF the 3-D light, 0xC0C0C0 the button face and 0x808080 the
// button shadow.
inline constexpr UINT kSystemGreys = 0x1000;

// An entry of a bitmap's colour table.
struct PaletteEntry {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
};

// The entry with the smallest sum of differences in red, green and blue; the first of equals. Black for no entries.
COLORREF FindNearestColour(COLORREF color, std::span<const PaletteEntry> table);

// The colour of the top left pixel; CLR_NONE for an empty bitmap or a transparent pixel.
COLORREF GetBitmapCornerColour(const CBitmap& bitmap);

struct SplitImage {
    CBitmap image;  // black where transparent
    CBitmap mask;   // white where transparent, black where opaque
};

// `maskColor` is a colour, kCornerColor or CLR_NONE; `flags` may hold kSystemGreys. The pixels of the mask colour
// and those the picture itself leaves transparent become transparent; a half transparent one gives a grey mask.
// Both are empty for an empty bitmap.
SplitImage SplitBitmap(const CBitmap& bitmap, COLORREF maskColor, UINT flags = 0);

// The picture with transparency that a split image stands for, transparent as far as its mask is white.
CBitmap JoinImageAndMask(const CBitmap& image, const CBitmap& mask);

// All of them side by side, or one below the other, on white; empty ones are skipped.
CBitmap JoinBitmaps(std::span<const CBitmap> bitmaps, bool vertical);

// The whole bitmap with its top left corner at `at`. The device context works in pixels, so there are no other
// units to convert.
void DrawBitmap(CDC& dc, CPoint at, const CBitmap& bitmap, RasterOp operation = RasterOp::kCopy);
// The bitmap stretched or shrunk to the rectangle.
void StretchDrawBitmap(CDC& dc, const CRect& rect, const CBitmap& bitmap, RasterOp operation = RasterOp::kCopy);

// An opaque bitmap to draw into off screen, black until drawn on.
CBitmap CreateScreenBitmap(int width, int height);
