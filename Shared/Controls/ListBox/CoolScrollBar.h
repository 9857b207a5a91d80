// The scroll bar of CCoolListBox. Its parts are raised, or flat until the mouse is over them, and a thumb that is
// dragged too far from the bar goes back to where it was.
#pragma once

#include "Platform/Windows/Controls/ScrollBar.h"

class CCoolScrollBar : public CScrollBar {
public:
    void SetFlatColors();

protected:
    int ShortestThumb() const override { return 8; }
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { SetHotPart(std::nullopt); }
    void OnTimer(int id) override;

private:
    enum Look { kNormal, kHot, kPressed };

    bool IsDragging() const { return PressedPart() == SB_THUMBTRACK; }
    std::optional<int> PartAt(CPoint point) const;
    void SetHotPart(std::optional<int> part);
    Look LookOf(int part) const;
    void DrawArrow(CDC& dc, Span span, int part) const;
    void DrawThumb(CDC& dc) const;
    void DrawTrack(CDC& dc, Span span, int part) const;

    bool m_bFlat = false;
    std::optional<int> m_hotPart;
    int m_nDragStartPos = 0;
};
