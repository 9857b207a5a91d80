/*
 * Implements a premultiplied 32-bit picture whose pixel array is shared between copies. Changes to
 * existing pixels go through MutablePixels, which first gives the bitmap an array of its own if
 * others hold the same one; Cropped and Scaled write directly because their result is new and
 * unshared. An empty bitmap has a null array, so methods test for that, or for an empty
 * intersection with the bounds, before they read.
 */
#include "Platform/Windows/Graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Pixel = CBitmap::Pixel;

constexpr Pixel kOpaque = 0xFF000000;

unsigned Alpha(Pixel pixel) {
    return pixel >> 24;
}
unsigned Red(Pixel pixel) {
    return pixel >> 16 & 0xFF;
}
unsigned Green(Pixel pixel) {
    return pixel >> 8 & 0xFF;
}
unsigned Blue(Pixel pixel) {
    return pixel & 0xFF;
}

// How much of the source pixel `index` lies in [from, to).
double Overlap(int index, double from, double to) {
    return std::min<double>(index + 1, to) - std::max<double>(index, from);
}

// The mean of the pixels in an area, those on its border counting in part.
Pixel Mean(const CBitmap& source, double left, double top, double right, double bottom) {
    const std::span<const Pixel> pixels = source.Pixels();
    std::array<double, 4> sums{};
    for (int y = static_cast<int>(top); y < bottom && y < source.Height(); ++y) {
        for (int x = static_cast<int>(left); x < right && x < source.Width(); ++x) {
            // Border pixels count by the part covered: over columns 0 to 1.5, column 0 weighs 1
            // and column 1 weighs 0.5. As colours are premultiplied, fully transparent pixels add
            // no colour to the mean.
            const double weight = Overlap(x, left, right) * Overlap(y, top, bottom);
            const Pixel pixel = pixels[y * source.Width() + x];
            for (int channel = 0; channel < 4; ++channel) sums[channel] += weight * (pixel >> 8 * channel & 0xFF);
        }
    }
    const double area = (right - left) * (bottom - top);
    Pixel mean = 0;
    for (int channel = 0; channel < 4; ++channel)
        mean |= static_cast<Pixel>(std::lround(sums[channel] / area)) << 8 * channel;
    return mean;
}

}  // namespace

Pixel CBitmap::ToPixel(COLORREF color) {
    if (color == CLR_NONE) return 0;
    // COLORREF keeps red in the lowest byte, a pixel keeps blue there: 0x000080FF becomes
    // 0xFFFF8000.
    return kOpaque | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

CBitmap::CBitmap(CSize size, COLORREF fill) {
    if (size.cx <= 0 || size.cy <= 0) return;
    size_ = size;
    pixels_ = std::make_shared<std::vector<Pixel>>(static_cast<size_t>(size.cx) * size.cy, ToPixel(fill));
}

COLORREF CBitmap::GetPixel(CPoint point) const {
    if (!Bounds().PtInRect(point)) return CLR_NONE;
    const Pixel pixel = (*pixels_)[point.y * size_.cx + point.x];
    const unsigned alpha = Alpha(pixel);
    if (alpha == 0) return CLR_NONE;
    // Undoes the multiplication by alpha, rounding down: red 64 at alpha 128 gives 127.
    return RGB(Red(pixel) * 255 / alpha, Green(pixel) * 255 / alpha, Blue(pixel) * 255 / alpha);
}

CBitmap CBitmap::Cropped(const CRect& part) const {
    CBitmap result(part.Size());
    const CRect common = part & Bounds();
    if (common.IsRectEmpty()) return result;
    for (int y = common.top; y < common.bottom; ++y) {
        std::copy_n(pixels_->begin() + y * size_.cx + common.left, common.Width(),
                    result.pixels_->begin() + (y - part.top) * part.Width() + (common.left - part.left));
    }
    return result;
}

void CBitmap::Paste(CPoint at, const CBitmap& part) {
    const CRect common = CRect{at, part.Size()} & Bounds();
    if (common.IsRectEmpty()) return;
    const CBitmap kept = part;  // the part may be this bitmap itself
    // While `kept` holds the same array, MutablePixels has to detach, so rows are read from the
    // old array and written to the new one.
    const std::span<Pixel> pixels = MutablePixels();
    for (int y = common.top; y < common.bottom; ++y) {
        std::copy_n(kept.pixels_->begin() + (y - at.y) * kept.size_.cx + (common.left - at.x), common.Width(),
                    pixels.begin() + y * size_.cx + common.left);
    }
}

void CBitmap::Clear(const CRect& rect) {
    const CRect common = rect & Bounds();
    if (common.IsRectEmpty()) return;
    const std::span<Pixel> pixels = MutablePixels();
    for (int y = common.top; y < common.bottom; ++y)
        std::fill_n(pixels.begin() + y * size_.cx + common.left, common.Width(), Pixel{0});
}

CBitmap CBitmap::Masked(COLORREF mask) const {
    CBitmap result = *this;
    // Only opaque pixels can match, since ToPixel gives a real colour full alpha.
    if (mask != CLR_NONE) std::ranges::replace(result.MutablePixels(), ToPixel(mask), Pixel{0});
    return result;
}

CBitmap CBitmap::Scaled(CSize size) const {
    if (IsEmpty() || size == size_) return *this;
    CBitmap result(size);
    if (result.IsEmpty()) return result;
    const double stepX = static_cast<double>(size_.cx) / size.cx;
    const double stepY = static_cast<double>(size_.cy) / size.cy;
    auto target = result.pixels_->begin();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            *target++ = Mean(*this, x * stepX, y * stepY, (x + 1) * stepX, (y + 1) * stepY);
    }
    return result;
}

CBitmap CBitmap::Disabled() const {
    constexpr unsigned kFading = 3;
    CBitmap result = *this;
    for (Pixel& pixel : result.MutablePixels()) {
        const unsigned grey = (Red(pixel) * 30 + Green(pixel) * 59 + Blue(pixel) * 11) / 100 / kFading;
        // Alpha and grey shrink together, so the colour never exceeds its alpha: opaque white
        // becomes 85 in all four channels.
        pixel = Alpha(pixel) / kFading << 24 | grey * 0x010101;
    }
    return result;
}

std::span<const Pixel> CBitmap::Pixels() const {
    if (!pixels_) return {};
    return *pixels_;
}

std::span<Pixel> CBitmap::MutablePixels() {
    if (!pixels_) return {};
    // A span obtained here must not be written to after the bitmap is copied: the copy would share
    // the array and change with it.
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<std::vector<Pixel>>(*pixels_);
    return *pixels_;
}

bool CBitmap::operator==(const CBitmap& other) const {
    // Two empty bitmaps match on the pointer comparison, before either null is dereferenced.
    return size_ == other.size_ && (pixels_ == other.pixels_ || *pixels_ == *other.pixels_);
}
