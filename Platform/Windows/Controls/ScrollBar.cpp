#include "Platform/Windows/Controls/ScrollBar.h"

#include <cmath>
#include <utility>

#include "Platform/Windows/Graphics/DeviceContext.h"

namespace {

constexpr int kRepeatTimer = 1;
constexpr int kRepeatDelay = 400;
constexpr int kRepeatPeriod = 50;
constexpr COLORREF kThumbColor = RGB(200, 200, 200);

}  // namespace

struct CScrollBar::Data : ControlState {
    ScrollInfo info;
    std::optional<int> pressed;  // the SB_ request of the part under the button
    int mouse = 0;
    int grabOffset = 0;
};

int ScrollInfo::After(int code, int thumbPosition, int line) const {
    const auto within = [this](int wanted) { return std::clamp(wanted, 0, MaxPosition()); };
    switch (code) {
        case SB_LINEUP: return within(position - line);
        case SB_LINEDOWN: return within(position + line);
        case SB_PAGEUP: return within(position - page);
        case SB_PAGEDOWN: return within(position + page);
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: return within(thumbPosition);
        case SB_TOP: return 0;
        case SB_BOTTOM: return MaxPosition();
        default: return position;
    }
}

ScrollInfo CScrollBar::GetScrollInfo() const {
    return State<Data>().info;
}

void CScrollBar::SetScrollInfo(const ScrollInfo& info) {
    if (std::exchange(State<Data>().info, info) != info) Invalidate();
}

CRect CScrollBar::RectOf(Span span) const {
    const CRect client = GetClientRect();
    if (HasStyle(SBS_VERT)) return {0, span.start, client.right, span.start + span.length};
    return {span.start, 0, span.start + span.length, client.bottom};
}

CScrollBar::Span CScrollBar::Track() const {
    const int length = Along(GetClientRect().BottomRight());
    const int arrow = std::min(GetSystemMetrics(SM_CXVSCROLL), length / 2);
    return {arrow, length - 2 * arrow};
}

CScrollBar::Span CScrollBar::Thumb() const {
    const ScrollInfo info = GetScrollInfo();
    const Span track = Track();
    if (info.MaxPosition() == 0) return track;
    const int inProportion = static_cast<int>(std::int64_t{track.length} * info.page / info.total);
    const int length = std::min(std::max(inProportion, ShortestThumb()), track.length);
    return {track.start + static_cast<int>(std::int64_t{track.length - length} * info.position / info.MaxPosition()),
            length};
}

int CScrollBar::RequestAt(int offset) const {
    const Span track = Track();
    const Span thumb = Thumb();
    if (offset < track.start) return SB_LINEUP;
    if (offset >= track.start + track.length) return SB_LINEDOWN;
    if (offset < thumb.start) return SB_PAGEUP;
    return offset < thumb.start + thumb.length ? SB_THUMBTRACK : SB_PAGEDOWN;
}

std::optional<int> CScrollBar::PressedPart() const {
    return State<Data>().pressed;
}

void CScrollBar::Report(int code, int position) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(HasStyle(SBS_VERT) ? WM_VSCROLL : WM_HSCROLL, PackCommand(position, code),
                            static_cast<LPARAM>(GetSafeHwnd().Value()));
    }
}

void CScrollBar::OnPaint(CDC& dc) {
    const bool upright = HasStyle(SBS_VERT);
    const std::optional<int> pressed = PressedPart();
    const auto drawArrow = [&](Span span, FrameControl kind, int request) {
        // The arrow alone, without the frame of its button.
        CDC inside = dc;
        CRect rect = RectOf(span);
        inside.IntersectClipRect(rect);
        rect.InflateRect(1, 1);
        inside.DrawFrameControl(rect, kind, pressed == request ? DFCS_PUSHED : DFCS_INACTIVE);
    };
    const Span track = Track();
    dc.FillRect(GetClientRect(), GetSysColor(COLOR_BTNFACE));
    drawArrow({0, track.start}, upright ? FrameControl::kScrollUp : FrameControl::kScrollLeft, SB_LINEUP);
    drawArrow({track.start + track.length, track.start},
              upright ? FrameControl::kScrollDown : FrameControl::kScrollRight, SB_LINEDOWN);

    CRect thumb = RectOf(Thumb());
    thumb.DeflateRect(upright ? 2 : 0, upright ? 0 : 2);
    dc.FillRect(thumb, pressed == SB_THUMBTRACK ? GetSysColor(COLOR_BTNSHADOW) : kThumbColor);
}

void CScrollBar::OnLButtonDown(UINT, CPoint point) {
    SetCapture();
    Data& data = State<Data>();
    data.mouse = Along(point);
    data.pressed = RequestAt(data.mouse);
    data.grabOffset = data.mouse - Thumb().start;
    Invalidate();
    if (data.pressed == SB_THUMBTRACK) return;
    SetTimer(kRepeatTimer, kRepeatDelay);
    Report(*data.pressed);
}

void CScrollBar::OnMouseMove(UINT, CPoint point) {
    Data& data = State<Data>();
    data.mouse = Along(point);
    const int freeLength = Track().length - Thumb().length;
    if (data.pressed != SB_THUMBTRACK || freeLength <= 0) return;
    const double share =
        std::clamp(static_cast<double>(data.mouse - data.grabOffset - Track().start) / freeLength, 0.0, 1.0);
    Report(SB_THUMBTRACK, static_cast<int>(std::lround(share * data.info.MaxPosition())));
}

void CScrollBar::OnLButtonUp(UINT, CPoint) {
    if (HasCapture()) ReleaseCapture();
}

void CScrollBar::OnMouseWheel(UINT flags, int delta, CPoint point) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(WM_MOUSEWHEEL, PackCommand(delta, static_cast<int>(flags)),
                            PackPoint(point + GetRectInParent().TopLeft()));
    }
}

void CScrollBar::OnCaptureChanged() {
    KillTimer(kRepeatTimer);
    State<Data>().pressed.reset();
    Invalidate();
}

// Paging stops by itself once the thumb has reached the mouse.
void CScrollBar::OnTimer(int) {
    SetTimer(kRepeatTimer, kRepeatPeriod);
    const Data& data = State<Data>();
    if (data.pressed == RequestAt(data.mouse)) Report(*data.pressed);
}
