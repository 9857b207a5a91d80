// The plain values that windows and painting share: points, sizes and rectangles in pixels, and colours.
#pragma once

#include <algorithm>
#include <cstdint>

using UINT = unsigned;
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;

// Red in the lowest byte, then green and blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    // The masks keep a component from spilling into its neighbour: 256 becomes 0. RGB(255, 128, 0)
    // is 0x0080FF.
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

struct CSize {
    int cx = 0;
    int cy = 0;

    bool operator==(const CSize&) const = default;
};

struct CPoint {
    int x = 0;
    int y = 0;

    bool operator==(const CPoint&) const = default;
    constexpr CPoint operator+(CPoint other) const { return {x + other.x, y + other.y}; }
    constexpr CPoint operator-(CPoint other) const { return {x - other.x, y - other.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
};

// The right and bottom edges lie just outside the rectangle.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint topLeft, CSize size)
        : CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy) {}

    bool operator==(const CRect&) const = default;

    // Negative when the edges are reversed; check IsRectEmpty before relying on it.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Integer division drops the fraction toward zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Reversed edges count as empty, just like a width or height of zero.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not. Of two
    // rectangles that share an edge, only one contains a point on it.
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr void OffsetRect(int dx, int dy) { *this = *this + CPoint{dx, dy}; }
    constexpr void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    // Moves every side, so the width shrinks by twice `dx`: 10 to 40 deflated by 5 becomes 15 to
    // 35.
    constexpr void DeflateRect(int dx, int dy) { DeflateRect(dx, dy, dx, dy); }
    // Nothing stops the edges from passing each other; deflating a width of 6 by 4 on both sides
    // leaves -2, an empty rectangle.
    constexpr void DeflateRect(int l, int t, int r, int b) { *this = {left + l, top + t, right - r, bottom - b}; }

    constexpr CRect operator+(CPoint by) const { return {TopLeft() + by, Size()}; }
    constexpr CRect operator-(CPoint by) const { return {TopLeft() - by, Size()}; }

    // The common part; all zeros when there is none.
    constexpr CRect operator&(const CRect& other) const {
        const CRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
        // Rectangles that only touch, such as 0 to 10 and 10 to 20, have no common part.
        return common.IsRectEmpty() ? CRect{} : common;
    }
    // The smallest rectangle around both; an empty one does not count.
    constexpr CRect operator|(const CRect& other) const {
        // If both are empty, the other one is returned with its coordinates unchanged.
        if (IsRectEmpty()) return other;
        if (other.IsRectEmpty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};
