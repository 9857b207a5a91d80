// The scroll bar of CCoolListBox. Its parts are raised, or flat until the mouse is over them, and a thumb that is
// dragged too far from the bar goes back to where it was.
#pragma once

#include <array>

#include "Platform/Windows/Controls/ScrollBar.h"

class CCoolScrollBar : public CScrollBar {
public:
    enum Look { kNormal, kHot, kPressed, kLookCount };
    // The colours of one look. A bevel has four, from the outer top left edge to the outer bottom right one; in the
    // pressed look they run the other way.
    enum Role { kGlyph, kArrowFace, kArrowBevel, kTrack = 6, kTrackShade, kThumbFace, kThumbBevel, kRoleCount = 13 };
    // Look after look; an entry is a colour or a SystemColorEntry.
    using Colors = std::array<COLORREF, size_t{kLookCount} * size_t{kRoleCount}>;

    static constexpr int ColorIndex(Look look, int role) { return look * int{kRoleCount} + role; }
    static Colors DefaultColors();

    // Returns the old entry, or nothing for a bad index.
    std::optional<COLORREF> SetColor(int index, COLORREF entry);
    void SetColors(const Colors& colors = DefaultColors());
    void SetFlatColors();

protected:
    int ShortestThumb() const override { return 8; }
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { SetHotPart(std::nullopt); }
    void OnTimer(int id) override;
    void OnSetFocus(CWnd*) override { Invalidate(); }
    void OnKillFocus(CWnd*) override { Invalidate(); }

private:
    bool IsDragging() const { return PressedPart() == SB_THUMBTRACK; }
    std::optional<int> PartAt(CPoint point) const;
    void SetHotPart(std::optional<int> part);
    Look LookOf(int part) const;
    COLORREF ColorOf(Look look, int role) const;
    COLORREF EdgeColor(Look look, Role bevel, int edge) const;
    CRect DrawFace(CDC& dc, CRect rect, Look look, Role face, Role bevel) const;
    void DrawArrow(CDC& dc, Span span, int part) const;
    void DrawThumb(CDC& dc) const;
    void DrawTrack(CDC& dc, Span span, int part) const;

    Colors m_clr = DefaultColors();
    std::optional<int> m_hotPart;
    int m_nDragStartPos = 0;
};
