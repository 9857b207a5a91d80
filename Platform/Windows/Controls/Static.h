// Labels, pictures and etched lines; the style says which.
#pragma once

#include "Platform/Windows/Graphics/Bitmap.h"
#include "Platform/Windows/Wnd.h"

class CStatic : public CWnd {
public:
    void SetBitmap(CBitmap bitmap);
    const CBitmap& GetBitmap() const;

    WindowKind Kind() const override { return WindowKind::Static; }

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    struct Data;
};
