#include "Shared/Controls/ListBox/CoolScrollBar.h"

#include <algorithm>
#include <utility>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/ControlDrawing.h"

namespace {

constexpr int kStrayDistance = 36;

enum Edge { kOuterTopLeft, kInnerTopLeft, kInnerBottomRight, kOuterBottomRight };

constexpr SystemColor kInk = COLOR_BTNTEXT;
constexpr SystemColor kFace = COLOR_BTNFACE;
constexpr SystemColor kLight = COLOR_3DLIGHT;
constexpr SystemColor kBright = COLOR_BTNHIGHLIGHT;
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
    for (const auto& look : preset) next = std::ranges::transform(look, next, SystemColorEntry).out;
    return colors;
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

CCoolScrollBar::Colors CCoolScrollBar::DefaultColors() {
    return ColorsOf(kRaised);
}

std::optional<COLORREF> CCoolScrollBar::SetColor(int index, COLORREF entry) {
    if (index < 0 || index >= std::ssize(m_clr)) return std::nullopt;
    Invalidate();
    return std::exchange(m_clr[index], entry);
}

void CCoolScrollBar::SetColors(const Colors& colors) {
    m_clr = colors;
    Invalidate();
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
    CRect inside = DrawFace(dc, RectOf(span), look, kArrowFace, kArrowBevel);
    if (look == kPressed) inside.OffsetRect(1, 1);
    const COLORREF color = IsWindowEnabled() ? ColorOf(look, kGlyph) : EdgeColor(look, kArrowBevel, kOuterTopLeft);
    dc.Polygon(ArrowCorners(inside, HasStyle(SBS_VERT), part == SB_LINEDOWN), color, color);
}

void CCoolScrollBar::DrawThumb(CDC& dc) const {
    const CRect inside = DrawFace(dc, RectOf(Thumb()), LookOf(SB_THUMBTRACK), kThumbFace, kThumbBevel);
    if (HasFocus()) dc.DrawFocusRect(inside);
}

void CCoolScrollBar::DrawTrack(CDC& dc, Span span, int part) const {
    const Look look = LookOf(part);
    dc.FillRect(RectOf(span), CreateDitherBrush(ColorOf(look, kTrack), ColorOf(look, kTrackShade)));
}

void CCoolScrollBar::OnLButtonDown(UINT flags, CPoint point) {
    if (HasStyle(WS_TABSTOP)) SetFocus();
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
