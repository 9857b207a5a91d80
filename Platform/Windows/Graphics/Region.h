// A set of pixels of any shape, for clipping, filling and hit tests. It is stored pixel by pixel, which suits the
// size of controls.
#pragma once

#include <algorithm>
#include <vector>

#include "Platform/Windows/Types.h"

enum RegionMode { RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF };

class CRgn {
public:
    CRgn() = default;
    explicit CRgn(const CRect& rect);
    // `ellipse` is the size of the ellipse whose quarters make the corners.
    static CRgn RoundRect(const CRect& rect, CSize ellipse);
    // By the even-odd rule; like a rectangle, with its left and top edges but not the others.
    static CRgn Polygon(const std::vector<CPoint>& corners);

    CRgn Combined(const CRgn& other, RegionMode mode) const;
    // The pixels of the region that border on the outside.
    CRgn Outline() const;

    bool PtInRegion(CPoint point) const;
    bool IsEmpty() const { return std::find(pixels_.begin(), pixels_.end(), true) == pixels_.end(); }
    // The region as runs of pixels, each one row high, row after row from the top.
    std::vector<CRect> Runs() const;
    bool operator==(const CRgn&) const = default;
    // A rectangle that holds the whole region.
    const CRect& Bounds() const { return bounds_; }

private:
    template <typename Predicate>
    static CRgn Where(const CRect& bounds, Predicate inside);

    CRect bounds_{0, 0, 0, 0};
    std::vector<bool> pixels_;
};
