// The scroll bar, upright with SBS_VERT. It reports what the user asks for with WM_VSCROLL or WM_HSCROLL, and its
// parent moves it.
#pragma once

#include "Platform/Windows/Wnd.h"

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
