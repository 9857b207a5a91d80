/*
 * Builds sets of pixels from predicates. Where asks a predicate about each pixel of a rectangle,
 * row by row, and stores the answers; rounded rectangles, polygons, combinations and outlines
 * differ only in the predicate and the bounds. PtInRegion reads the answers back and so depends on
 * the same order. Bounds are not shrunk to the pixels that are set.
 */
#include "Platform/Windows/Graphics/Region.h"

#include <algorithm>

namespace {

// Counts the edges to the right of the point; an odd number means inside. Comparing both ends with
// the same > counts a shared corner once and skips level edges, which would divide by zero. The
// list must not be empty.
bool IsInPolygon(const std::vector<CPoint>& corners, double x, double y) {
    bool inside = false;
    CPoint previous = corners.back();
    for (const CPoint corner : corners) {
        if ((corner.y > y) != (previous.y > y) &&
            x < corner.x + (y - corner.y) * (previous.x - corner.x) / (previous.y - corner.y)) {
            inside = !inside;
        }
        previous = corner;
    }
    return inside;
}

// How far the centre of a pixel reaches into the rounded end of [from, to), as a share of the radius.
double DepthInCorner(int pixel, int from, int to, double radius) {
    // With radius 4 in [0, 16), pixel 0 gives 0.875, pixel 3 gives 0.125 and pixels 4 to 11 give
    // 0.
    const double centre = pixel + 0.5;
    return radius > 0 ? std::max({from + radius - centre, centre - (to - radius), 0.0}) / radius : 0;
}

}  // namespace

template <typename Predicate>
CRgn CRgn::Where(const CRect& bounds, Predicate inside) {
    CRgn region;
    if (bounds.IsRectEmpty()) return region;
    region.bounds_ = bounds;
    region.pixels_.reserve(static_cast<size_t>(bounds.Width()) * bounds.Height());
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) region.pixels_.push_back(inside(CPoint{x, y}));
    }
    return region;
}

CRgn::CRgn(const CRect& rect) {
    if (rect.IsRectEmpty()) return;
    bounds_ = rect;
    pixels_.assign(static_cast<size_t>(rect.Width()) * rect.Height(), true);
}

CRgn CRgn::RoundRect(const CRect& rect, CSize ellipse) {
    // The cap turns too large an ellipse into one that just fills the rectangle.
    const double radiusX = std::min(ellipse.cx, rect.Width()) / 2.0;
    const double radiusY = std::min(ellipse.cy, rect.Height()) / 2.0;
    return Where(rect, [&](CPoint point) {
        const double x = DepthInCorner(point.x, rect.left, rect.right, radiusX);
        const double y = DepthInCorner(point.y, rect.top, rect.bottom, radiusY);
        // Beside a straight edge one depth is 0, so the pixel stays. With radius 4 both ways, the
        // corner pixel gives 1.53 and is cut off.
        return x * x + y * y <= 1;
    });
}

CRgn CRgn::Polygon(const std::vector<CPoint>& corners) {
    if (corners.size() < 3) return {};
    const auto [leftmost, rightmost] = std::ranges::minmax(corners, {}, &CPoint::x);
    const auto [topmost, lowest] = std::ranges::minmax(corners, {}, &CPoint::y);
    return Where({leftmost.x, topmost.y, rightmost.x, lowest.y},
                 [&](CPoint point) { return IsInPolygon(corners, point.x, point.y); });
}

CRgn CRgn::Combined(const CRgn& other, RegionMode mode) const {
    // The smallest rectangle sure to hold the result: a difference cannot grow beyond this region,
    // while RGN_OR and RGN_XOR may reach into both.
    const CRect bounds = mode == RGN_AND    ? bounds_ & other.bounds_
                         : mode == RGN_DIFF ? bounds_
                                            : bounds_ | other.bounds_;
    return Where(bounds, [&](CPoint point) {
        const bool here = PtInRegion(point);
        const bool there = other.PtInRegion(point);
        switch (mode) {
            case RGN_AND: return here && there;
            case RGN_OR: return here || there;
            case RGN_XOR: return here != there;
            case RGN_DIFF: return here && !there;
        }
        return false;
    });
}

// Only the four direct neighbours count, and those beyond the bounds are outside. A square of 3 by
// 3 loses just its middle.
CRgn CRgn::Outline() const {
    return Where(bounds_, [&](CPoint p) {
        return PtInRegion(p) && !(PtInRegion({p.x - 1, p.y}) && PtInRegion({p.x + 1, p.y}) &&
                                  PtInRegion({p.x, p.y - 1}) && PtInRegion({p.x, p.y + 1}));
    });
}

bool CRgn::PtInRegion(CPoint point) const {
    // The bounds test must come first, as it keeps the index within pixels_.
    return bounds_.PtInRect(point) && pixels_[(point.y - bounds_.top) * bounds_.Width() + (point.x - bounds_.left)];
}

std::vector<CRect> CRgn::Runs() const {
    std::vector<CRect> runs;
    for (int y = bounds_.top; y < bounds_.bottom; ++y) {
        for (int x = bounds_.left; x < bounds_.right; ++x) {
            if (!PtInRegion({x, y})) continue;
            // The run ends on a pixel outside the region or at the right bound, so the outer
            // loop's own step skips nothing.
            const int start = x;
            while (x < bounds_.right && PtInRegion({x, y})) ++x;
            runs.push_back({start, y, x, y + 1});
        }
    }
    return runs;
}
