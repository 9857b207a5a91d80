// Shows the current drawing and takes the mouse: picks, end-point snap, the wheel to zoom, the middle button to pan.
#pragma once

#include "Platform/Editor/EditorObserver.h"
#include "Platform/Qt/DrawingCanvas.h"
#include "Platform/Windows/Wnd.h"

class DrawingView : public CWnd, private EditorObserver {
public:
    DrawingView();

    // Where the cursor is, snapped; nothing while it is outside.
    std::optional<GcGePoint3d> Cursor() const;
    CPoint ToPixel(const GcGePoint3d& point) const;

    bool snapIsOn = true;

protected:
    void OnPaint(CDC& dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMouseWheel(UINT flags, int delta, CPoint point) override;

private:
    void OnPromptChanged() override { Invalidate(); }
    void OnOverlayChanged() override { Invalidate(); }
    void OnSelectionChanged() override { Invalidate(); }
    void OnViewChanged(GcApDocument&) override;
    void OnEntityChanged(GcApDocument&, GcDbObjectId entity) override;
    void OnDrawingChanged(GcApDocument&) override;

    double UnitsPerPixel() const;
    GcGePoint3d ToWorld(CPoint pixel) const;
    void Track(CPoint pixel);
    void FollowPointer();
    void OfferKeyboardBack();
    void PaintCursor(CDC& dc, COLORREF color) const;

    DrawingCanvas canvas_;
    std::optional<CPoint> mouse_;
    std::optional<GcGePoint3d> snapped_;
    std::optional<CPoint> pressedAt_;  // of a press that may turn out to drag a selection box
};
