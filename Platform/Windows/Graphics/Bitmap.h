// A picture in memory: 32-bit pixels with transparency. It serves as bitmap, icon and off-screen surface alike.
// Copies share their pixels until one of them is changed, so bitmaps are passed and stored by value.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Platform/Windows/Types.h"

// "No colour": a transparent pixel, or no mask colour.
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

class CBitmap {
public:
    // 0xAARRGGBB with the colour already multiplied by the alpha.
    using Pixel = std::uint32_t;
    static Pixel ToPixel(COLORREF color);

    CBitmap() = default;
    // Transparent unless a colour is given.
    explicit CBitmap(CSize size, COLORREF fill = CLR_NONE);

    bool IsEmpty() const { return pixels_ == nullptr; }
    CSize Size() const { return size_; }
    int Width() const { return size_.cx; }
    int Height() const { return size_.cy; }
    CRect Bounds() const { return {0, 0, size_.cx, size_.cy}; }

    // CLR_NONE for a transparent pixel and outside the bitmap.
    COLORREF GetPixel(CPoint point) const;

    // A copy of a part; what lies outside this bitmap is transparent.
    CBitmap Cropped(const CRect& part) const;
    // Puts `part` in with its top left corner at `at`, pixel for pixel, transparency and all; drawing it with a
    // device context would blend it instead. What falls outside is left out.
    void Paste(CPoint at, const CBitmap& part);
    // Makes a rectangle transparent.
    void Clear(const CRect& rect);
    // A copy in which the pixels of the colour `mask` are transparent.
    CBitmap Masked(COLORREF mask) const;
    // A smoothly scaled copy.
    CBitmap Scaled(CSize size) const;
    // A pale grey copy, as a disabled control shows its picture.
    CBitmap Disabled() const;

    // Row after row from the top.
    std::span<const Pixel> Pixels() const;
    std::span<Pixel> MutablePixels();

    bool operator==(const CBitmap& other) const;

private:
    CSize size_{0, 0};
    std::shared_ptr<std::vector<Pixel>> pixels_;
};
