// The device context: draws into a bitmap, with no display. Own controls paint with it, so they look the same in a
// window, in a picture of the window and in a test.
//
// A CDC is a light view of its bitmap, which must outlive it. To draw off screen, make one over a bitmap of your own.
// To change font, colours or clipping for a while, change a copy:
//
//     CDC cell = dc;
//     cell.IntersectClipRect(cellRect);
//
// Rectangles and lines leave out their right, bottom or last pixel. Lines are one pixel wide.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Windows/Graphics/Brush.h"
#include "Platform/Windows/Graphics/Region.h"
#include "Platform/Windows/Graphics/SystemColors.h"
#include "Platform/Windows/Graphics/TextFormat.h"

// How BitBlt combines its source with the target.
enum class RasterOp {
    kCopy,  // the source over the target, by its transparency
    kAnd,
    kOr,
    kInvert,        // exclusive or
    kBrushOnBlack,  // the brush where the source is black; the target stays where it is white
};

// The parts of stock controls that DrawFrameControl draws, and their states.
enum class FrameControl { kPushButton, kCheckBox, kScrollUp, kScrollDown, kScrollLeft, kScrollRight };
enum FrameControlState : unsigned {
    DFCS_INACTIVE = 0x100,
    DFCS_PUSHED = 0x200,
    DFCS_CHECKED = 0x400,
    DFCS_FLAT = 0x4000,
};

class CDC {
public:
    explicit CDC(CBitmap& target);

    // Text is drawn in the dialog font, black, and never paints its background.
    const CFont& GetFont() const { return font_; }
    void SetFont(const CFont& font) { font_ = font; }
    COLORREF GetTextColor() const { return textColor_; }
    void SetTextColor(COLORREF color) { textColor_ = color; }

    // Clipping only ever narrows.
    void IntersectClipRect(const CRect& rect);
    void ExcludeClipRect(const CRect& rect);
    void IntersectClipRgn(const CRgn& region);
    // A rectangle that holds everything that can still be drawn on.
    CRect GetClipBox() const;

    void SetPixel(CPoint point, COLORREF color);
    void DrawLine(CPoint from, CPoint to, COLORREF color);
    void Polyline(const std::vector<CPoint>& points, COLORREF color);
    // Either the fill or the outline may be CLR_NONE.
    void Polygon(const std::vector<CPoint>& corners, const CBrush& fill, COLORREF outline);
    // The outline only.
    void RoundRect(const CRect& rect, CSize ellipse, COLORREF color);

    // Patterns start at the point (0, 0).
    void FillRect(const CRect& rect, const CBrush& brush);
    void FillRgn(const CRgn& region, const CBrush& brush);
    // Combines the brush with the target by exclusive or.
    void InvertRect(const CRect& rect, const CBrush& brush);
    void FrameRect(const CRect& rect, const CBrush& brush);
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
    // A dotted frame; drawing it again removes it.
    void DrawFocusRect(const CRect& rect);
    void DrawFrameControl(const CRect& rect, FrameControl kind, unsigned state = 0);

    // Draws the whole of `source` with its top left corner at `at`; see CBitmap::Cropped and Scaled for the rest.
    void BitBlt(CPoint at, const CBitmap& source, RasterOp operation = RasterOp::kCopy, const CBrush& brush = {});

    // One line, literally, with its top left corner at `at`.
    void TextOut(CPoint at, std::wstring_view text);
    void TabbedTextOut(CPoint at, std::wstring_view text, const std::vector<int>& tabStops);
    // `format` combines the DT_ flags; MeasureText tells the size beforehand.
    void DrawText(std::wstring_view text, const CRect& rect, unsigned format);

private:
    template <typename Paint>
    void ForEachPixel(const CRect& rect, Paint paint);

    CBitmap* target_;
    CRect clipBox_;                           // in pixels of the target
    std::shared_ptr<const CRgn> clipRegion_;  // likewise; none while the clipping is a plain rectangle
    CFont font_;
    COLORREF textColor_ = 0;
};
