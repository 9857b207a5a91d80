/*
 * Keeps a picture for the control and tells the parent of a left press, provided the style has
 * SS_NOTIFY.
 */
#include "Platform/Windows/Controls/Static.h"

struct CStatic::Data : ControlState {
    CBitmap bitmap;
};

void CStatic::SetBitmap(CBitmap bitmap) {
    State<Data>().bitmap = std::move(bitmap);
    Invalidate();
}

const CBitmap& CStatic::GetBitmap() const {
    return State<Data>().bitmap;
}

void CStatic::OnLButtonDown(UINT, CPoint) {
    if (HasStyle(SS_NOTIFY)) NotifyParent(BN_CLICKED);
}
