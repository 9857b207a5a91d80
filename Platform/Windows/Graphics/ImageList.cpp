/*
 * Cuts strips into pictures of one size and hands out copies by index; drawing goes through the
 * same bounds check.
 */
#include "Platform/Windows/Graphics/ImageList.h"

#include "Platform/Windows/Graphics/DeviceContext.h"

CImageList::CImageList(const CBitmap& strip, int imageWidth, COLORREF mask) : imageSize_{imageWidth, strip.Height()} {
    Add(strip, mask);
}

int CImageList::Add(const CBitmap& strip, COLORREF mask) {
    const int first = GetImageCount();
    // With a width of 0 the loop below would never end.
    if (imageSize_.cx <= 0) return first;
    // A remainder narrower than an image is dropped.
    for (int x = 0; x + imageSize_.cx <= strip.Width(); x += imageSize_.cx) {
        images_.push_back(strip.Cropped({CPoint{x, 0}, imageSize_}).Masked(mask));
    }
    return first;
}

CBitmap CImageList::GetImage(int index) const {
    return index >= 0 && index < GetImageCount() ? images_[index] : CBitmap();
}

bool CImageList::Draw(CDC& dc, int index, CPoint at) const {
    const CBitmap image = GetImage(index);
    dc.BitBlt(at, image);
    return !image.IsEmpty();
}
