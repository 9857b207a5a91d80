/*
 * Draws a scroll bar and turns mouse input into scroll codes for Report. m_nPart ties it together:
 * HitTest finds the part under the mouse, the mouse handlers store it, plain while hovering and as
 * a Pressed code while the button is down, and the painting and the codes read it back. An arrow
 * or page click does not move the bar by itself; the position changes when the owner answers with
 * SetScrollPos or SetScrollInfo. Timers resend mouse moves, which makes held parts repeat and lets
 * a hovered bar notice that the mouse has gone.
 */
#include "Shared/Controls/ListBox/CoolScrollBar.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/ControlDrawing.h"

namespace {

// The order is that of a bevel's four colour entries, and it is symmetrical: for the pressed look
// EdgeColor subtracts from the last value, which swaps outer with outer and inner with inner.
enum Edge { kOuterTopLeft, kInnerTopLeft, kInnerBottomRight, kOuterBottomRight };

constexpr SystemColor kInk = COLOR_BTNTEXT;
constexpr SystemColor kFace = COLOR_BTNFACE;
constexpr SystemColor kLight = COLOR_3DLIGHT;
constexpr SystemColor kBright = COLOR_3DHILIGHT;
constexpr SystemColor kShadow = COLOR_BTNSHADOW;
constexpr SystemColor kDark = COLOR_3DDKSHADOW;

// A row for each look, a column for each role.
using Preset = SystemColor[CCoolScrollBar::kLookCount][CCoolScrollBar::kRoleCount];
constexpr Preset kRaised{
    {kInk, kFace, kLight, kBright, kShadow, kDark, kBright, kFace, kFace, kLight, kBright, kShadow, kDark},
    {kInk, kFace, kLight, kBright, kShadow, kDark, kBright, kFace, kFace, kLight, kBright, kShadow, kDark},
    {kInk, kFace, kShadow, kFace, kFace, kShadow, kInk, kInk, kFace, kDark, kShadow, kBright, kLight}};
constexpr Preset kFlat{
    {kInk, kFace, kFace, kFace, kFace, kFace, kBright, kFace, kFace, kFace, kFace, kFace, kFace},
    {kInk, kFace, kBright, kFace, kFace, kShadow, kBright, kDark, kFace, kBright, kFace, kFace, kShadow},
    {kInk, kFace, kBright, kFace, kFace, kShadow, kInk, kInk, kFace, kBright, kFace, kFace, kShadow}};

CCoolScrollBar::Colors ColorsOf(const Preset& preset) {
    CCoolScrollBar::Colors colors{};
    auto next = colors.begin();
    // The rows are laid end to end, `next` going on where the last row stopped, so role r of look
    // l lands at l * kRoleCount + r.
    for (const auto& look : preset) next = std::ranges::transform(look, next, SystemColorEntry).out;
    return colors;
}

constexpr int kHoverTimer = 1;
constexpr int kRepeatTimer = 2;
constexpr int kDelayTimer = 10;
constexpr int kHoverPeriod = 55;
constexpr int kRepeatPeriod = 55;
// A held part repeats for the first time after about 400 + 55 ms, since the delay timer merely
// starts the repeat timer.
constexpr int kRepeatDelay = 400;
constexpr int kShortestThumb = 8;
constexpr int kFocusInset = 2;
constexpr int kTrackOverlap = 2;

// Pixels: a part of a pixel counts as a whole one, and from a half on it rounds up.
int RoundPixels(double value) {
    constexpr double kFarOff = 1e9;  // a page far past the range must not leave the pixels' range
    value = std::clamp(value, -kFarOff, kFarOff);
    // 0.2 gives 1, 2.4 gives 2 and 2.5 gives 3. Lifting the smallest values to 1 lets a thumb just
    // off the start be seen to have moved.
    if (value > 0 && value < 0.5) return 1;
    const int whole = static_cast<int>(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

// The apex and the two other corners.
std::vector<CPoint> ArrowCorners(const CRect& rect, int direction, bool pressed) {
    const int hw = rect.Width() / 2;
    const int hh = rect.Height() / 2;
    // In a space of 12 by 12 the size s is 3, so the up arrow has its apex at (5, 4) and its base
    // from (2, 7) to (8, 7); a pressed one lies a pixel further right and down.
    const int s = std::min(rect.Width() / 4, rect.Height() / 4);
    const CPoint origin = rect.TopLeft() + (pressed ? CPoint{1, 1} : CPoint{});
    switch (direction) {
        case CCoolScrollBar::kUp: {
            const CPoint apex = origin + CPoint{hw - 1, hh - 2 * s / 3};
            return {apex, apex + CPoint{-s, s}, apex + CPoint{s, s}};
        }
        case CCoolScrollBar::kDown: {
            const CPoint apex = origin + CPoint{hw - 1, hh + s / 3};
            return {apex, apex + CPoint{-s, -s}, apex + CPoint{s, -s}};
        }
        case CCoolScrollBar::kLeft: {
            const CPoint apex = origin + CPoint{hw - 2 * s / 3 - 1, hh - 1};
            return {apex, apex + CPoint{s, -s}, apex + CPoint{s, s}};
        }
        default: {
            const CPoint apex = origin + CPoint{hw + s / 3, hh - 1};
            return {apex, apex + CPoint{-s, -s}, apex + CPoint{-s, s}};
        }
    }
}

int ScrollCodeOf(int pressedPart) {
    // SB_LINEUP and the rest have the same values as their left and right counterparts, so one
    // table serves both directions. The thumb, and a part that is merely hovered over, give -1.
    switch (pressedPart) {
        case CCoolScrollBar::Pressed(CCoolScrollBar::kFirstArrow): return SB_LINEUP;
        case CCoolScrollBar::Pressed(CCoolScrollBar::kSecondArrow): return SB_LINEDOWN;
        case CCoolScrollBar::Pressed(CCoolScrollBar::kTrackBefore): return SB_PAGEUP;
        case CCoolScrollBar::Pressed(CCoolScrollBar::kTrackAfter): return SB_PAGEDOWN;
        default: return -1;
    }
}

}  // namespace

CCoolScrollBar::CCoolScrollBar()
    : m_nArrowWidth(GetSystemMetrics(SM_CXVSCROLL)), m_nArrowHeight(GetSystemMetrics(SM_CYHSCROLL)) {}

CCoolScrollBar::Colors CCoolScrollBar::DefaultColors() {
    return ColorsOf(kRaised);
}

void CCoolScrollBar::Redraw() {
    if (m_nRedraw > 0 && IsWindow()) Invalidate();
}

bool CCoolScrollBar::SetScrollInfo(SCROLLINFO* info, bool redraw) {
    // The order matters: the page is limited by the new range, and the position is fitted last.
    // Adjusted values are written back, so the caller sees those in force.
    if (info->fMask & SIF_RANGE) {
        m_nPage = static_cast<int>(info->nPage);
        SetScrollRange(info->nMin, info->nMax, false);
        info->nMin = m_nMin;
        info->nMax = m_nMax;
    }
    if (info->fMask & SIF_PAGE) {
        // In 64 bits, since a range from the lowest to the highest int holds more units than an
        // int can count. A page of 50 on a range of 0 to 9 becomes 10.
        m_nPage = static_cast<int>(std::clamp<std::int64_t>(info->nPage, 0, std::int64_t{m_nMax} - m_nMin + 1));
        info->nPage = static_cast<UINT>(m_nPage);
    }
    if (info->fMask & SIF_POS) {
        SetScrollPos(info->nPos, false);
        info->nPos = m_nPos;
    }
    if (redraw) Redraw();
    return true;
}

bool CCoolScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const {
    if (mask & SIF_POS) {
        info->nPos = m_nPos;
        info->nTrackPos = m_nTrackPos;
    }
    if (mask & SIF_RANGE) {
        info->nMin = m_nMin;
        info->nMax = m_nMax;
    }
    if (mask & SIF_PAGE) info->nPage = static_cast<UINT>(m_nPage);
    return true;
}

int CCoolScrollBar::SetScrollPos(int position, bool redraw) {
    position = std::min(std::max(position, m_nMin), LastPosition());
    if (position == m_nPos) return position;
    m_nPos = position;
    if (redraw) Redraw();
    return 1;
}

void CCoolScrollBar::SetScrollRange(int minimum, int maximum, bool redraw) {
    if (maximum < minimum) std::swap(minimum, maximum);
    m_nMin = minimum;
    m_nMax = maximum;
    // A position outside the new range is pulled in without a report, so an owner that shortens
    // the range has to read it back itself.
    if (m_nPos < m_nMin) m_nPos = m_nMin;
    if (m_nPos > LastPosition()) m_nPos = LastPosition();
    if (redraw) Redraw();
}

void CCoolScrollBar::GetScrollRange(int* minimum, int* maximum) const {
    if (minimum) *minimum = m_nMin;
    if (maximum) *maximum = m_nMax;
}

LRESULT CCoolScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case SBM_SETPOS: return SetScrollPos(static_cast<int>(wParam), lParam != 0);
        case SBM_GETPOS: return m_nPos;
        case SBM_SETRANGE: SetScrollRange(static_cast<int>(wParam), static_cast<int>(lParam), true); return 0;
        case SBM_GETRANGE:
            GetScrollRange(reinterpret_cast<int*>(wParam), reinterpret_cast<int*>(lParam));
            return 0;
        case SBM_SETSCROLLINFO: return SetScrollInfo(reinterpret_cast<SCROLLINFO*>(lParam), wParam != 0);
        case SBM_GETSCROLLINFO: {
            auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
            return GetScrollInfo(info, info->fMask);
        }
        // A counter, not a switch: two calls that turn drawing off need two that turn it on again.
        case WM_SETREDRAW: m_nRedraw += wParam ? 1 : -1; return 0;
        default: return CScrollBar::WindowProc(message, wParam, lParam);
    }
}

COLORREF CCoolScrollBar::SetColor(int index, COLORREF entry) {
    if (index < 0 || index >= std::ssize(m_clr)) return CLR_NONE;
    const COLORREF former = std::exchange(m_clr[index], entry);
    Redraw();
    return former;
}

void CCoolScrollBar::SetColors(const Colors& colors) {
    m_clr = colors;
    Redraw();
}

void CCoolScrollBar::SetFlatColors() {
    SetColors(ColorsOf(kFlat));
}

COLORREF CCoolScrollBar::ColorOf(Look look, int role) const {
    return ResolveColor(m_clr[ColorIndex(look, role)]);
}

COLORREF CCoolScrollBar::EdgeColor(Look look, Role bevel, int edge) const {
    return ColorOf(look, bevel + (look == kPressed ? kOuterBottomRight - edge : edge));
}

// Returns the room inside the bevel.
CRect CCoolScrollBar::DrawFace(CDC& dc, CRect rect, Look look, Role face, Role bevel) const {
    dc.FillRect(rect, ColorOf(look, face));
    dc.Draw3dRect(rect, EdgeColor(look, bevel, kOuterTopLeft), EdgeColor(look, bevel, kOuterBottomRight));
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(rect, EdgeColor(look, bevel, kInnerTopLeft), EdgeColor(look, bevel, kInnerBottomRight));
    rect.DeflateRect(1, 1);
    return rect;
}

CRect CCoolScrollBar::GetTrackRect() const {
    CRect track = GetClientRect();
    if (IsVertical()) {
        // On a bar shorter than two arrows the ends of this rectangle cross; HitTest and OnPaint
        // meet that case by sharing the bar out in halves.
        track.DeflateRect(0, m_nArrowHeight);
    } else {
        track.DeflateRect(m_nArrowWidth, 0);
    }
    return track;
}

// Besides the rectangle this leaves the scale in m_dPixelsPerUnit, which DragThumb needs to turn
// pixels back into positions. A track of 100 pixels for a range of 0 to 99 and a page of 20 gives
// 1 pixel per unit, a thumb of 20 and, at position 40, an offset of 40.
CRect CCoolScrollBar::GetThumbRect() const {
    const CRect track = GetTrackRect();
    const std::int64_t count = std::int64_t{m_nMax} - m_nMin + 1;
    if (count == 0) return track;
    const int length = IsVertical() ? track.Height() : track.Width();
    m_dPixelsPerUnit = static_cast<double>(length) / static_cast<double>(count);
    int size = 0;
    if (m_nPage > 0) {
        size = RoundPixels(m_dPixelsPerUnit * m_nPage);
        if (size < kShortestThumb) {
            size = kShortestThumb;
            // A thumb made longer than its share leaves less track to travel, so the scale is
            // worked out again: on 100 pixels with a range of 0 to 999 and a page of 10, 0.1
            // becomes 92 / 999, about 0.092.
            m_dPixelsPerUnit = count > 1 ? static_cast<double>(length - size) / static_cast<double>(count - 1) : 0;
        }
    } else {
        size = ArrowExtent();
        m_dPixelsPerUnit = count > 1 ? static_cast<double>(length - size) / static_cast<double>(count - 1) : 0;
    }
    // During a drag the thumb follows the mouse through m_nTrackPos, whatever the owner has made
    // of m_nPos so far.
    const int position = m_nPart == Pressed(kThumb) ? m_nTrackPos : m_nPos;
    int offset = RoundPixels(m_dPixelsPerUnit * position);
    // Rounding size and offset up separately can overshoot: 101 pixels for 2 units and a page of 1
    // give a thumb of 51 at offset 51, which is moved back to 50.
    if (offset + size > length) offset = length - size;
    if (IsVertical()) return {track.left, track.top + offset, track.right, track.top + offset + size};
    return {track.left + offset, track.top, track.left + offset + size, track.bottom};
}

int CCoolScrollBar::HitTest(CPoint point) const {
    const CRect client = GetClientRect();
    if (!client.PtInRect(point)) return kNowhere;
    const CRect track = GetTrackRect();
    if (track.PtInRect(point)) {
        const CRect thumb = GetThumbRect();
        if (thumb.PtInRect(point)) return kThumb;
        return Along(point) < Along(thumb.TopLeft()) ? kTrackBefore : kTrackAfter;
    }
    // A bar too short for two whole arrows is shared between them at its middle.
    const int length = Along(client.BottomRight());
    // With arrows of 17 a bar 20 long is divided at 10, the same halves that OnPaint draws. On a
    // longer bar the start of the track divides, as the point is known to be off the track.
    const int divide = length < 2 * ArrowExtent() ? length / 2 : Along(track.TopLeft());
    return Along(point) < divide ? kFirstArrow : kSecondArrow;
}

// The arrows and the thumb; the track's page areas are lit by DrawTrack.
CCoolScrollBar::Look CCoolScrollBar::LookOf(int part) const {
    if (!m_bMouseIn) return kNormal;
    if (part == kThumb && m_nPart != kThumb && m_nPart != Pressed(kThumb)) return kNormal;
    // The thumb and the two page areas count as one.
    const auto sameArea = [part](int code) {
        if (part == kFirstArrow || part == kSecondArrow) return code == part;
        return code == kThumb || code == kTrackBefore || code == kTrackAfter;
    };
    // Pressed codes keep the part above the low eight bits, so the comparison tells them from
    // plain parts and the shift gives the part back.
    if (m_nPart >= Pressed(1)) return sameArea(m_nPart >> 8) ? kPressed : kNormal;
    return sameArea(m_nPart) ? kHot : kNormal;
}

void CCoolScrollBar::OnPaint(CDC& dc) {
    const CRect client = GetClientRect();
    const CRect track = GetTrackRect();
    DrawTrack(dc, track);
    const int length = Along(client.BottomRight());
    const int extent = length < 2 * ArrowExtent() ? length / 2 : ArrowExtent();
    const bool enabled = IsWindowEnabled();
    if (IsVertical()) {
        DrawArrow(dc, {0, 0, client.right, extent}, kUp, enabled);
        DrawArrow(dc, {0, length - extent, client.right, length}, kDown, enabled);
    } else {
        DrawArrow(dc, {0, 0, extent, client.bottom}, kLeft, enabled);
        DrawArrow(dc, {length - extent, 0, length, client.bottom}, kRight, enabled);
    }
    const CRect thumb = GetThumbRect();
    const bool fits = IsVertical() ? thumb.Height() <= track.Height() : thumb.Width() <= track.Width();
    // On a short bar the thumb can be longer than the track and would cover the arrows, so it is
    // left out.
    if (fits) DrawThumb(dc, thumb);
}

void CCoolScrollBar::DrawArrow(CDC& dc, CRect rect, int direction, bool enabled) {
    const Look look = LookOf(direction == kUp || direction == kLeft ? kFirstArrow : kSecondArrow);
    const CRect inside = DrawFace(dc, rect, look, kArrowFace, kArrowBevel);
    const COLORREF color = enabled ? ColorOf(look, kGlyph) : EdgeColor(look, kArrowBevel, kOuterTopLeft);
    dc.Polygon(ArrowCorners(inside, direction, look == kPressed), color, color);
}

void CCoolScrollBar::DrawThumb(CDC& dc, CRect rect) {
    DrawFace(dc, rect, LookOf(kThumb), kThumbFace, kThumbBevel);
    if (!HasFocus()) return;
    rect.DeflateRect(kFocusInset, kFocusInset);
    dc.DrawFocusRect(rect);
}

// The page area on the side being paged is lit; each area reaches 2 pixels under the thumb.
void CCoolScrollBar::DrawTrack(CDC& dc, CRect rect) {
    const auto dither = [this](Look look) { return CreateDitherBrush(ColorOf(look, kTrack), ColorOf(look, kTrackShade)); };
    const CBrush normal = dither(kNormal);
    const int code = m_nPart;
    const bool pressed = code == Pressed(kTrackBefore) || code == Pressed(kTrackAfter);
    const bool hot = code == kTrackBefore || code == kTrackAfter;
    // A held page area loses its light when the mouse slides off it, in step with the repeat,
    // which pauses then too.
    const CBrush lit = m_bMouseIn && pressed ? dither(kPressed) : m_bMouseIn && hot ? dither(kHot) : normal;
    const bool before = code == kTrackBefore || code == Pressed(kTrackBefore);
    const bool after = code == kTrackAfter || code == Pressed(kTrackAfter);
    if (!before && !after) return dc.FillRect(rect, normal);

    const CRect thumb = GetThumbRect();
    CRect ahead = rect;  // from the track's start to the thumb
    CRect behind = rect;
    if (IsVertical()) {
        ahead.bottom = thumb.top + kTrackOverlap;
        behind.top = thumb.bottom - kTrackOverlap;
    } else {
        ahead.right = thumb.left + kTrackOverlap;
        behind.left = thumb.right - kTrackOverlap;
    }
    dc.FillRect(before ? behind : ahead, normal);
    dc.FillRect(before ? ahead : behind, lit);
}

bool CCoolScrollBar::IsUnderMouse(CPoint point) const {
    return GetClientRect().PtInRect(point) && WindowFromPoint(ClientToScreen(point)) == this;
}

void CCoolScrollBar::SendCode(int pressedPart) {
    if (const int code = ScrollCodeOf(pressedPart); code >= 0) Report(code);
}

void CCoolScrollBar::OnLButtonDown(UINT, CPoint point) {
    if (!HasFocus()) {
        // Without a tab stop the bar leaves the focus where it is, but a click still has to
        // activate its window.
        if (HasStyle(WS_TABSTOP)) {
            SetFocus();
        } else if (CWnd* top = GetTopLevel(); top && top != GetActiveWindow()) {
            SetActiveWindow(*top);
        }
    }
    SetCapture();
    m_nPart = Pressed(HitTest(point));
    SetTimer(kDelayTimer, kRepeatDelay);
    Redraw();
    if (m_nPart != Pressed(kThumb)) return SendCode(m_nPart);
    // Set before GetThumbRect is asked, since that places a pressed thumb by m_nTrackPos. The grab
    // offset, from the thumb's edge to the mouse, keeps the thumb from jumping to the pointer at
    // the first move.
    m_nTrackPos = m_nPos;
    m_nDragStartPos = m_nTrackPos;
    const CRect thumb = GetThumbRect();
    m_nGrabOffset = Along(point) - Along(thumb.TopLeft());
    Report(SB_THUMBTRACK, m_nTrackPos);
}

void CCoolScrollBar::OnMouseMove(UINT, CPoint point) {
    if (!HasCapture()) {
        m_bMouseIn = IsUnderMouse(point);
        if (m_bMouseIn) {
            // Without the capture no move arrives once the mouse is outside, so the timer sends
            // them and the lit part goes out.
            if (!m_nHoverTimer) SetTimer(m_nHoverTimer = kHoverTimer, kHoverPeriod);
            m_nPart = HitTest(point);
        } else {
            if (m_nHoverTimer) KillTimer(std::exchange(m_nHoverTimer, 0));
            m_nPart = kNowhere;
        }
        return Redraw();
    }
    if (m_nPart == Pressed(kThumb)) {
        m_bMouseIn = true;
        return DragThumb(point);
    }
    // The pressed part looks pressed, and repeats, only while the mouse is on it.
    const bool in = Pressed(HitTest(point)) == m_nPart && IsUnderMouse(point);
    if (std::exchange(m_bMouseIn, in) != in) Redraw();
}

void CCoolScrollBar::DragThumb(CPoint point) {
    constexpr int kStray = 36;
    const CRect track = GetTrackRect();
    const CRect thumb = GetThumbRect();
    // GetThumbRect has just refreshed the scale. Zero means that there is nowhere to drag to, and
    // it would be the divisor below.
    if (m_dPixelsPerUnit == 0) return;
    const int trackStart = Along(track.TopLeft());
    const int trackEnd = Along(track.BottomRight());
    const int edge = std::max(Along(point) - m_nGrabOffset, trackStart);
    const int across = Across(point);
    // More than 36 pixels off the bar's side, or that far past its ends, the thumb goes back to
    // where the drag began; it takes up the mouse again when that returns.
    const bool strayed = across < Across(thumb.TopLeft()) - kStray || across > Across(thumb.BottomRight()) + kStray ||
                         Along(point) < trackStart - ArrowExtent() - kStray ||
                         Along(point) > trackEnd + ArrowExtent() + kStray;
    // With the track starting at 17, a grab offset of 5 and 2 pixels per unit, a mouse at 62 puts
    // the edge at 57 and the position at 20.
    int position = strayed ? m_nDragStartPos : RoundPixels((edge - trackStart) / m_dPixelsPerUnit);
    position = std::min(std::max(position, 0), LastPosition());
    // The repeat timer sends moves during a drag as well, so a position is reported only when it
    // has changed.
    if (position != m_nTrackPos) {
        m_nTrackPos = position;
        Report(SB_THUMBTRACK, m_nTrackPos);
    }
    Redraw();
}

void CCoolScrollBar::OnLButtonUp(UINT, CPoint) {
    if (!HasCapture()) return;
    const bool dragged = m_nPart == Pressed(kThumb);
    const HWND self = GetSafeHwnd();
    ReleaseCapture();
    if (dragged) {
        if (!m_bMouseIn) m_nPos = m_nDragStartPos;
        // The final report carries m_nPos, not m_nTrackPos, so it depends on what the owner set in
        // answer to the tracking reports. A report may also destroy the bar, hence the checks of
        // `self` before members are touched again.
        Report(SB_THUMBPOSITION, m_nPos);
        if (!self) return;
        Report(SB_ENDSCROLL);
        if (!self) return;
    }
    // The part is cleared first; the move sent next, now without the capture, finds what the mouse
    // is over and lights it.
    m_nPart = kNowhere;
    SendMessage(WM_MOUSEMOVE, 0, PackPoint(ScreenToClient(GetCursorPos())));
    Redraw();
}

void CCoolScrollBar::OnTimer(int id) {
    if (id == kDelayTimer) {
        KillTimer(kDelayTimer);
        if (HasCapture() && !m_nRepeatTimer) SetTimer(m_nRepeatTimer = kRepeatTimer, kRepeatPeriod);
        return;
    }
    if (id != kHoverTimer && id != kRepeatTimer) return;
    const HWND self = GetSafeHwnd();
    // The move comes first so that m_bMouseIn is up to date. That also ends paging by itself: once
    // the thumb has come under the mouse, HitTest no longer gives the pressed page area and no
    // further code is sent.
    SendMessage(WM_MOUSEMOVE, GetMouseFlags() & (MK_LBUTTON | MK_SHIFT | MK_CONTROL),
                PackPoint(ScreenToClient(GetCursorPos())));
    if (self && id == kRepeatTimer && m_bMouseIn) SendCode(m_nPart);
}

void CCoolScrollBar::OnCaptureChanged() {
    // The capture may be taken away as well as given up, and either way the repeat has to end.
    if (m_nRepeatTimer) KillTimer(std::exchange(m_nRepeatTimer, 0));
}

void CCoolScrollBar::OnDestroy() {
    CScrollBar::OnDestroy();
    // The ids are cleared along with the timers, or a window created anew would take them for
    // running and not start its own.
    if (m_nRepeatTimer) KillTimer(std::exchange(m_nRepeatTimer, 0));
    if (m_nHoverTimer) KillTimer(std::exchange(m_nHoverTimer, 0));
}
