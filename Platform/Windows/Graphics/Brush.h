// What areas are filled with: one colour, or a bitmap repeated like tiles.
#pragma once

#include <utility>

#include "Platform/Windows/Graphics/Bitmap.h"

class CBrush {
public:
    // A colour is accepted wherever a brush is asked for. CLR_NONE fills nothing.
    CBrush(COLORREF color = CLR_NONE) : color_(color) {}
    explicit CBrush(CBitmap pattern) : pattern_(std::move(pattern)) {}

    COLORREF Color() const { return color_; }
    // Empty for a brush of one colour.
    const CBitmap& Pattern() const { return pattern_; }

private:
    COLORREF color_ = CLR_NONE;
    CBitmap pattern_;
};
