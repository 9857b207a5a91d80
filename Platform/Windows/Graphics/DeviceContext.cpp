/*
 * Draws shapes, text and bitmaps into a CBitmap that it refers to but does not own, so the bitmap
 * must outlive the context. Drawing ends in ForEachPixel, which applies the clip box, the optional
 * clip region and the bitmap's bounds and hands the remaining pixels to a small paint function.
 * FillRgn and DrawText narrow the clip on a copy of the context; the copy draws into the same
 * bitmap, and the caller's clip stays as it was.
 */
#include "Platform/Windows/Graphics/DeviceContext.h"

#include <array>
#include <cstdlib>

#include "Platform/Windows/Graphics/Glyphs.h"

namespace {

using Pixel = CBitmap::Pixel;

constexpr Pixel kOpaque = 0xFF000000;
constexpr Pixel kColorBits = 0x00FFFFFF;

// All four channels times factor / 255, two at a time.
Pixel Faded(Pixel pixel, unsigned factor) {
    const auto scale = [factor](Pixel channels) {
        // Every channel has 16 bits to itself, and 255 * 255 + 128 still fits, so nothing carries
        // into its neighbour. Adding the shifted product makes the final shift a rounded division
        // by 255: 200 with factor 128 gives 25728, then 25828, and ends as 100.
        const Pixel product = (channels & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return scale(pixel) | scale(pixel >> 8) << 8;
}

void Blend(Pixel& target, Pixel source) {
    const unsigned alpha = source >> 24;
    // Colours are premultiplied, so the source is added as it is: 0x80808080 over opaque black
    // gives 0xFF808080. The sum stays within its channel as long as no source channel exceeds the
    // source's alpha.
    target = alpha == 255 ? source : source + Faded(target, 255 - alpha);
}

int Wrapped(int value, int period) {
    // The remainder keeps the sign of the value; adding the period brings -1 with period 8 to 7.
    return (value % period + period) % period;
}

Pixel BrushPixel(const CBrush& brush, int x, int y) {
    const CBitmap& tile = brush.Pattern();
    if (tile.IsEmpty()) return CBitmap::ToPixel(brush.Color());
    // Tiles are counted from the origin of the target bitmap, so neighbouring fills continue one
    // pattern.
    return tile.Pixels()[Wrapped(y, tile.Height()) * tile.Width() + Wrapped(x, tile.Width())];
}

// The one-pixel sides of a rectangle, without overlap: top, left, right, bottom.
std::array<CRect, 4> Sides(const CRect& r) {
    // A corner painted twice would be inverted back by DrawFocusRect, so each belongs to one side:
    // a 4 by 3 rectangle splits into 3, 1, 2 and 4 pixels.
    return {CRect{r.left, r.top, r.right - 1, r.top + 1}, CRect{r.left, r.top + 1, r.left + 1, r.bottom - 1},
            CRect{r.right - 1, r.top, r.right, r.bottom - 1}, CRect{r.left, r.bottom - 1, r.right, r.bottom}};
}

int AlignedLeft(const CRect& rect, int width, unsigned format) {
    if (format & DT_CENTER) return rect.left + (rect.Width() - width) / 2;
    return format & DT_RIGHT ? rect.right - width : rect.left;
}

int AlignedTop(const CRect& rect, int height, unsigned format) {
    if (format & DT_VCENTER) return rect.top + (rect.Height() - height) / 2;
    return format & DT_BOTTOM ? rect.bottom - height : rect.top;
}

}  // namespace

CDC::CDC(CBitmap& target) : target_(&target), clipBox_(target.Bounds()) {}

// Calls paint(pixel, x, y) for the pixels of `rect` that are not clipped.
template <typename Paint>
void CDC::ForEachPixel(const CRect& rect, Paint paint) {
    const CRect area = rect & clipBox_ & target_->Bounds();
    if (area.IsRectEmpty()) return;
    const CRgn* region = clipRegion_.get();
    // Asked for only once there is an area to paint, as it may copy a shared pixel array, and anew
    // on each call, as the bitmap may have been copied in between.
    Pixel* const pixels = target_->MutablePixels().data();
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* const row = pixels + y * target_->Width();
        for (int x = area.left; x < area.right; ++x) {
            if (!region || region->PtInRegion({x, y})) paint(row[x], x, y);
        }
    }
}

void CDC::IntersectClipRect(const CRect& rect) {
    clipBox_ = clipBox_ & rect;
}

void CDC::ExcludeClipRect(const CRect& rect) {
    const CRect hole = rect & clipBox_;
    if (hole.IsRectEmpty()) return;
    // A new region is built, since copies of this context may hold the old one. The clip box is
    // left alone, so GetClipBox may cover more than can be painted.
    clipRegion_ = std::make_shared<CRgn>((clipRegion_ ? *clipRegion_ : CRgn(clipBox_)).Combined(CRgn(hole), RGN_DIFF));
}

void CDC::IntersectClipRgn(const CRgn& region) {
    IntersectClipRect(region.Bounds());
    clipRegion_ = std::make_shared<CRgn>(clipRegion_ ? clipRegion_->Combined(region, RGN_AND) : region);
}

CRect CDC::GetClipBox() const {
    return clipBox_;
}

void CDC::SetPixel(CPoint point, COLORREF color) {
    FillRect({point.x, point.y, point.x + 1, point.y + 1}, color);
}

// Bresenham's method; the end point is not painted, and equal points paint nothing. From (0,0) to
// (3,1) it paints (0,0), (1,0) and (2,1).
void CDC::DrawLine(CPoint from, CPoint to, COLORREF color) {
    const int width = std::abs(to.x - from.x);
    const int height = std::abs(to.y - from.y);
    int error = width - height;
    for (CPoint point = from; point != to;) {
        SetPixel(point, color);
        const int doubled = 2 * error;
        if (doubled > -height) {
            error -= height;
            point.x += to.x > from.x ? 1 : -1;
        }
        if (doubled < width) {
            error += width;
            point.y += to.y > from.y ? 1 : -1;
        }
    }
}

void CDC::Polyline(const std::vector<CPoint>& points, COLORREF color) {
    // Each line leaves out its end point, which the next line paints as its start; Polygon's
    // closing line does this for the last corner.
    for (size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], color);
}

void CDC::Polygon(const std::vector<CPoint>& corners, const CBrush& fill, COLORREF outline) {
    if (corners.empty()) return;
    FillRgn(CRgn::Polygon(corners), fill);
    Polyline(corners, outline);
    DrawLine(corners.back(), corners.front(), outline);
}

void CDC::RoundRect(const CRect& rect, CSize ellipse, COLORREF color) {
    FillRgn(CRgn::RoundRect(rect, ellipse).Outline(), color);
}

void CDC::FillRect(const CRect& rect, const CBrush& brush) {
    if (!brush.Pattern().IsEmpty()) {
        ForEachPixel(rect, [&](Pixel& pixel, int x, int y) { Blend(pixel, BrushPixel(brush, x, y)); });
    } else if (const Pixel color = CBitmap::ToPixel(brush.Color())) {
        // CLR_NONE converts to 0 and never gets here; black does, as its alpha is 255.
        ForEachPixel(rect, [color](Pixel& pixel, int, int) { pixel = color; });
    }
}

void CDC::FillRgn(const CRgn& region, const CBrush& brush) {
    CDC clipped = *this;
    clipped.IntersectClipRgn(region);
    clipped.FillRect(region.Bounds(), brush);
}

void CDC::InvertRect(const CRect& rect, const CBrush& brush) {
    // XOR clears the alpha of two opaque pixels, hence kOpaque. A second call with the same brush
    // restores pixels that were opaque.
    ForEachPixel(rect, [&](Pixel& pixel, int x, int y) { pixel = (pixel ^ BrushPixel(brush, x, y)) | kOpaque; });
}

void CDC::FrameRect(const CRect& rect, const CBrush& brush) {
    if (rect.IsRectEmpty()) return;
    for (const CRect& side : Sides(rect)) FillRect(side, brush);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
    if (rect.IsRectEmpty()) return;
    const auto [top, left, right, bottom] = Sides(rect);
    FillRect(top, topLeft);
    FillRect(left, topLeft);
    FillRect(right, bottomRight);
    FillRect(bottom, bottomRight);
}

void CDC::DrawFocusRect(const CRect& rect) {
    if (rect.IsRectEmpty()) return;
    for (const CRect& side : Sides(rect)) {
        ForEachPixel(side, [](Pixel& pixel, int x, int y) {
            // The pattern depends on the position in the bitmap alone, so drawing the same
            // rectangle again inverts the same pixels and removes it from an opaque picture.
            if ((x + y) % 2 == 0) pixel = (pixel ^ kColorBits) | kOpaque;
        });
    }
}

void CDC::BitBlt(CPoint at, const CBitmap& source, RasterOp operation, const CBrush& brush) {
    const CBitmap kept = source;  // the source may be the target itself
    const Pixel* const pixels = kept.Pixels().data();
    const int width = kept.Width();
    ForEachPixel(kept.Bounds() + at, [&](Pixel& pixel, int x, int y) {
        const Pixel from = pixels[(y - at.y) * width + (x - at.x)];
        switch (operation) {
            case RasterOp::kCopy: Blend(pixel, from); break;
            case RasterOp::kAnd: pixel = (pixel & from) | kOpaque; break;
            case RasterOp::kOr: pixel = pixel | from | kOpaque; break;
            case RasterOp::kInvert: pixel = (pixel ^ from) | kOpaque; break;
            // Black in the source takes the brush, and white keeps the target.
            case RasterOp::kBrushOnBlack: pixel = (pixel & from) | (BrushPixel(brush, x, y) & ~from) | kOpaque; break;
        }
    });
}

void CDC::TextOut(CPoint at, std::wstring_view text) {
    const int baseline = at.y + font_.Ascent();
    const int lastVisible = GetClipBox().right + font_.height;
    const Pixel color = CBitmap::ToPixel(textColor_);
    int pen = 0;
    for (const wchar_t& character : text) {
        // The pen runs in fractions of a pixel, so rounding each glyph's place does not add up
        // along the line; the remainder goes to Render.
        const int penX = at.x + pen / glyphs::kUnitsPerPixel;
        if (penX > lastVisible) break;
        const glyphs::Image& glyph = glyphs::Render(font_, character, pen % glyphs::kUnitsPerPixel);
        const CRect box{CPoint{penX + glyph.left, baseline - glyph.top}, CSize{glyph.width, glyph.height}};
        ForEachPixel(box, [&](Pixel& pixel, int x, int y) {
            Blend(pixel, Faded(color, glyph.coverage[(y - box.top) * glyph.width + (x - box.left)]));
        });
        pen += glyphs::Advance(font_, {&character, 1});
    }
    const auto rule = [&](int y) { FillRect({at.x, y, at.x + font_.TextExtent(text).cx, y + 1}, textColor_); };
    if (font_.underline) rule(baseline + 1);
    if (font_.strikeOut) rule(baseline - font_.height / 3);
}

void CDC::TabbedTextOut(CPoint at, std::wstring_view text, const std::vector<int>& tabStops) {
    for (const TabbedText::Run& run : LayOutTabs(font_, text, tabStops).runs) TextOut({at.x + run.x, at.y}, run.text);
}

void CDC::DrawText(std::wstring_view text, const CRect& rect, unsigned format) {
    CDC dc = *this;
    if (!(format & DT_NOCLIP)) dc.IntersectClipRect(rect);
    const std::vector<TextLine> lines = BreakIntoLines(font_, text, format, rect.Width());
    // The lines are placed as one block: centred, two lines of 16 in a height of 40 start 4 below
    // the top.
    int y = AlignedTop(rect, static_cast<int>(lines.size()) * font_.LineHeight(), format);
    for (const TextLine& line : lines) {
        const int x = AlignedLeft(rect, font_.TextExtent(line.text).cx, format);
        dc.TextOut({x, y}, line.text);
        if (line.mnemonic) {
            // Measuring the text up to the mnemonic character, without it and with it, gives the
            // two ends of the underline.
            const auto edge = [&](size_t length) { return x + font_.TextExtent(line.text.substr(0, length)).cx; };
            const int underline = y + font_.Ascent() + 1;
            dc.FillRect({edge(*line.mnemonic), underline, edge(*line.mnemonic + 1), underline + 1}, textColor_);
        }
        y += font_.LineHeight();
    }
}
