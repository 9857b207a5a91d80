// Pictures of one size, addressed by index: the icons of a list's rows, the states of a button.
#pragma once

#include <vector>

#include "Platform/Windows/Graphics/Bitmap.h"

class CDC;

class CImageList {
public:
    CImageList() = default;
    explicit CImageList(CSize imageSize) : imageSize_(imageSize) {}
    // The images of a strip that holds them side by side.
    CImageList(const CBitmap& strip, int imageWidth, COLORREF mask = CLR_NONE);

    // Appends the images of a strip, with the colour `mask` made transparent. Returns the index of the first.
    int Add(const CBitmap& strip, COLORREF mask = CLR_NONE);

    CSize GetImageSize() const { return imageSize_; }
    int GetImageCount() const { return static_cast<int>(images_.size()); }
    // Empty for a bad index.
    CBitmap GetImage(int index) const;
    // False for a bad index.
    bool Draw(CDC& dc, int index, CPoint at) const;

private:
    CSize imageSize_{0, 0};
    std::vector<CBitmap> images_;
};
