#include "Shared/Controls/ListBox/CoolScrollBar.h"

#include <utility>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/ControlDrawing.h"

namespace {

constexpr int kStrayDistance = 36;

struct Bevel {
    SystemColor outerTopLeft;
    SystemColor innerTopLeft;
    SystemColor innerBottomRight;
    SystemColor outerBottomRight;
};
constexpr Bevel kRaised{COLOR_3DLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_3DDKSHADOW};
constexpr Bevel kPushedIn{COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNFACE, COLOR_BTNSHADOW};
// Normal, hot and pressed.
constexpr Bevel kFlat[] = {{COLOR_BTNFACE, COLOR_BTNFACE, COLOR_BTNFACE, COLOR_BTNFACE},
                           {COLOR_BTNHIGHLIGHT, COLOR_BTNFACE, COLOR_BTNFACE, COLOR_BTNSHADOW},
                           {COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT}};

// Returns the room inside the bevel.
CRect DrawFace(CDC& dc, CRect rect, const Bevel& bevel) {
    dc.FillRect(rect, GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(rect, GetSysColor(bevel.outerTopLeft), GetSysColor(bevel.outerBottomRight));
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(rect, GetSysColor(bevel.innerTopLeft), GetSysColor(bevel.innerBottomRight));
    rect.DeflateRect(1, 1);
    return rect;
}

// The apex and the two other corners.
std::vector<CPoint> ArrowCorners(const CRect& rect, bool upright, bool forward) {
    const int size = std::min(rect.Width(), rect.Height()) / 4;
    const CPoint middle = rect.CenterPoint();
    const int ahead = forward ? size / 3 : -2 * size / 3;
    const int back = forward ? -size : size;
    if (upright) {
        const CPoint apex = middle + CPoint{-1, ahead};
        return {apex, apex + CPoint{-size, back}, apex + CPoint{size, back}};
    }
    const CPoint apex = middle + CPoint{forward ? ahead : ahead - 1, -1};
    return {apex, apex + CPoint{back, -size}, apex + CPoint{back, size}};
}

}  // namespace

void CCoolScrollBar::SetFlatColors() {
    m_bFlat = true;
    Invalidate();
}

std::optional<int> CCoolScrollBar::PartAt(CPoint point) const {
    return GetClientRect().PtInRect(point) ? std::optional(RequestAt(Along(point))) : std::nullopt;
}

void CCoolScrollBar::SetHotPart(std::optional<int> part) {
    if (std::exchange(m_hotPart, part) != part) Invalidate();
}

CCoolScrollBar::Look CCoolScrollBar::LookOf(int part) const {
    if (!PressedPart()) return m_hotPart == part ? kHot : kNormal;
    return PressedPart() == part && (m_hotPart == part || IsDragging()) ? kPressed : kNormal;
}

void CCoolScrollBar::OnPaint(CDC& dc) {
    const Span track = Track();
    const int trackEnd = track.start + track.length;
    const int split = Thumb().start;
    DrawTrack(dc, {0, split}, SB_PAGEUP);
    DrawTrack(dc, {split, trackEnd - split}, SB_PAGEDOWN);
    DrawArrow(dc, {0, track.start}, SB_LINEUP);
    DrawArrow(dc, {trackEnd, track.start}, SB_LINEDOWN);
    if (track.length >= ShortestThumb()) DrawThumb(dc);
}

void CCoolScrollBar::DrawArrow(CDC& dc, Span span, int part) const {
    const Look look = LookOf(part);
    const Bevel& bevel = m_bFlat ? kFlat[look] : look == kPressed ? kPushedIn : kRaised;
    CRect inside = DrawFace(dc, RectOf(span), bevel);
    if (look == kPressed) inside.OffsetRect(1, 1);
    const COLORREF color = GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : bevel.outerTopLeft);
    dc.Polygon(ArrowCorners(inside, HasStyle(SBS_VERT), part == SB_LINEDOWN), color, color);
}

void CCoolScrollBar::DrawThumb(CDC& dc) const {
    DrawFace(dc, RectOf(Thumb()), m_bFlat ? kFlat[LookOf(SB_THUMBTRACK)] : kRaised);
}

void CCoolScrollBar::DrawTrack(CDC& dc, Span span, int part) const {
    const Look look = LookOf(part);
    if (look == kPressed) return dc.FillRect(RectOf(span), GetSysColor(COLOR_BTNTEXT));
    const SystemColor shade = m_bFlat && look == kHot ? COLOR_3DDKSHADOW : COLOR_BTNFACE;
    dc.FillRect(RectOf(span), CreateDitherBrush(GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(shade)));
}

void CCoolScrollBar::OnLButtonDown(UINT flags, CPoint point) {
    SetHotPart(PartAt(point));
    m_nDragStartPos = GetScrollInfo().position;
    CScrollBar::OnLButtonDown(flags, point);
}

void CCoolScrollBar::OnMouseMove(UINT flags, CPoint point) {
    SetHotPart(PartAt(point));
    CRect reach = GetClientRect();
    reach.InflateRect(kStrayDistance, kStrayDistance);
    if (IsDragging() && !reach.PtInRect(point)) return Report(SB_THUMBTRACK, m_nDragStartPos);
    CScrollBar::OnMouseMove(flags, point);
}

void CCoolScrollBar::OnLButtonUp(UINT flags, CPoint point) {
    const bool dragged = IsDragging();
    CScrollBar::OnLButtonUp(flags, point);
    SetHotPart(PartAt(point));
    if (!dragged) return;
    Report(SB_THUMBPOSITION, GetScrollInfo().position);
    Report(SB_ENDSCROLL);
}

// A held part repeats only while the mouse is on it.
void CCoolScrollBar::OnTimer(int id) {
    if (m_hotPart == PressedPart()) CScrollBar::OnTimer(id);
}
