// The scroll bar of CCoolListBox. It keeps a range from a minimum to an inclusive maximum, a page and a position of
// its own, which its owner sets through the methods below or the SBM_ messages; the bar itself only reports what the
// user asks for and moves the thumb while it is dragged. Its parts are raised, or flat until the mouse is over them,
// a thumb dragged too far from the bar goes back to where it was, and a held arrow or page repeats every 55 ms after
// 400 ms, for as long as the mouse stays on it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "Platform/Windows/Controls/ScrollBar.h"

class CCoolScrollBar : public CScrollBar {
public:
    enum Look { kNormal, kHot, kPressed, kLookCount };
    // The colours of one look. A bevel has four, from the outer top left edge to the outer bottom right one; in the
    // pressed look they run the other way.
    enum Role { kGlyph, kArrowFace, kArrowBevel, kTrack = 6, kTrackShade, kThumbFace, kThumbBevel, kRoleCount = 13 };
    // Look after look; an entry is a colour or a SystemColorEntry.
    using Colors = std::array<COLORREF, size_t{kLookCount} * size_t{kRoleCount}>;

    // What lies under a point. A pressed part is its code shifted left by 8 bits.
    enum PartCode { kNowhere = 0, kFirstArrow = 1, kSecondArrow = 2, kThumb = 4, kTrackBefore = 8, kTrackAfter = 16 };
    static constexpr int Pressed(int part) { return part << 8; }
    enum Direction { kUp, kDown, kLeft, kRight };

    CCoolScrollBar();

    static constexpr int ColorIndex(Look look, int role) { return look * int{kRoleCount} + role; }
    static Colors DefaultColors();

    // SIF_RANGE takes the record's page as it is, SIF_PAGE holds it to the range; the record gets the stored values.
    bool SetScrollInfo(SCROLLINFO* info, bool redraw = true);
    bool GetScrollInfo(SCROLLINFO* info, UINT mask) const;
    // The position stays within the minimum and the maximum less the page, so a page longer than the range puts it
    // below the minimum. Returns 1 when it moved, else the position.
    int SetScrollPos(int position, bool redraw = true);
    int GetScrollPos() const { return m_nPos; }
    // The two are swapped when the maximum is the smaller. The page stays.
    void SetScrollRange(int minimum, int maximum, bool redraw = true);
    void GetScrollRange(int* minimum, int* maximum) const;

    // Returns the old entry, or CLR_NONE (-1) for an index outside the table, which is left alone.
    COLORREF SetColor(int index, COLORREF entry);
    void SetColors(const Colors& colors = DefaultColors());
    void SetFlatColors();

    CRect GetTrackRect() const;
    // Also measures how many pixels a unit of the range takes.
    CRect GetThumbRect() const;
    int HitTest(CPoint point) const;
    int GetPart() const { return m_nPart; }
    bool IsMouseIn() const { return m_bMouseIn; }

protected:
    virtual void DrawArrow(CDC& dc, CRect rect, int direction, bool enabled);
    virtual void DrawThumb(CDC& dc, CRect rect);
    virtual void DrawTrack(CDC& dc, CRect rect);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(int id) override;
    void OnCaptureChanged() override;
    void OnDestroy() override;
    void OnSetFocus(CWnd*) override { Redraw(); }
    void OnKillFocus(CWnd*) override { Redraw(); }

private:
    bool IsVertical() const { return HasStyle(SBS_VERT); }
    int Along(CPoint point) const { return IsVertical() ? point.y : point.x; }
    int Across(CPoint point) const { return IsVertical() ? point.x : point.y; }
    int ArrowExtent() const { return IsVertical() ? m_nArrowHeight : m_nArrowWidth; }
    // How far the position may go: the maximum less the page.
    int LastPosition() const {
        const std::int64_t last = std::int64_t{m_nMax} - (m_nPage > 1 ? m_nPage - 1 : 0);
        return static_cast<int>(std::max<std::int64_t>(last, std::numeric_limits<int>::min()));
    }
    bool IsUnderMouse(CPoint point) const;
    void Redraw();
    void SendCode(int pressedPart);
    void DragThumb(CPoint point);
    Look LookOf(int part) const;
    COLORREF ColorOf(Look look, int role) const;
    COLORREF EdgeColor(Look look, Role bevel, int edge) const;
    CRect DrawFace(CDC& dc, CRect rect, Look look, Role face, Role bevel) const;

    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPage = 0;
    int m_nPos = 0;
    int m_nTrackPos = 0;
    int m_nDragStartPos = 0;
    mutable double m_dPixelsPerUnit = 0;
    int m_nPart = kNowhere;
    int m_nArrowWidth;
    int m_nArrowHeight;
    int m_nRedraw = 1;
    int m_nGrabOffset = 0;
    int m_nRepeatTimer = 0;
    int m_nHoverTimer = 0;
    bool m_bMouseIn = false;
    Colors m_clr = DefaultColors();
};
