// The scroll bar, upright with SBS_VERT. It reports what the user asks for with WM_VSCROLL or WM_HSCROLL, and its
// parent moves it.
#pragma once

#include "Platform/Windows/Wnd.h"

// What code written for a scroll bar of a range from a minimum to an inclusive maximum sends it: the SBM_ messages,
// with the state in a SCROLLINFO record whose mask says which parts count. The stock bar here answers none of them;
// a bar that keeps such a range answers them itself.
enum : UINT {
    SBM_SETPOS = 0x00E0,           // wParam: position; lParam: redraw
    SBM_GETPOS = 0x00E1,
    SBM_SETRANGE = 0x00E2,         // wParam: minimum; lParam: maximum
    SBM_GETRANGE = 0x00E3,         // wParam: int* minimum; lParam: int* maximum
    SBM_SETSCROLLINFO = 0x00E9,    // wParam: redraw; lParam: SCROLLINFO*
    SBM_GETSCROLLINFO = 0x00EA,    // lParam: SCROLLINFO*, whose own mask says what to fill
};
enum : UINT { SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10,
              SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS };

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

struct ScrollInfo {
    int total = 0;     // the length of the content
    int page = 0;      // how much of it is in view
    int position = 0;  // where that part starts

    bool operator==(const ScrollInfo&) const = default;

    int MaxPosition() const { return std::max(total - page, 0); }
    // The position that an SB_ request leads to. `line` is the step of the arrows.
    int After(int code, int thumbPosition, int line = 1) const;
};

class CScrollBar : public CWnd {
public:
    ScrollInfo GetScrollInfo() const;
    void SetScrollInfo(const ScrollInfo& info);

protected:
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseWheel(UINT flags, int delta, CPoint point) override;
    void OnCaptureChanged() override;
    void OnTimer(int id) override;

    // A stretch along the bar, in pixels.
    struct Span {
        int start = 0;
        int length = 0;
    };

    int Along(CPoint point) const { return HasStyle(SBS_VERT) ? point.y : point.x; }
    CRect RectOf(Span span) const;
    Span Track() const;
    Span Thumb() const;
    virtual int ShortestThumb() const { return 16; }
    // The parts of the bar go by the SB_ request that pressing them makes; the thumb is SB_THUMBTRACK.
    int RequestAt(int offset) const;
    std::optional<int> PressedPart() const;
    void Report(int code, int position = 0);

private:
    struct Data;
};
