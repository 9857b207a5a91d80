// Where the tab control puts its strip, tabs, labels and scroll arrows. Everything is worked out along and across the
// strip, and turned to the strip's side by StripPoint.
#include <algorithm>

#include "Platform/Windows/Graphics/Font.h"
#include "Shared/Controls/CoolTab.h"

namespace {

// Works out rectangles and outlines from the stored tab widths, tabHeight_ and firstVisible_, the
// first tab shown. RecalcLayout is the full pass: it settles height and widths, then places the
// arrows, tooltip areas, pages and edit box. Scrolling changes firstVisible_ alone and repeats
// just the arrows and tooltip areas. TabSpan is the base of the tab geometry, so whatever changes
// a width or firstVisible_ has to be followed by these updates.
constexpr int kEdge = 2;  // the frame of the page area, a bevel, and how far the current tab stands out
// Visible arrows take 32 pixels from the strip but are 30 long, which leaves a gap of 2 before
// them.
constexpr int kSpinArea = 32;
constexpr int kSpinLength = 30;
constexpr int kSpinThickness = 16;
constexpr int kImageGap = 4;
constexpr int kLabelEditEndGap = 8;

// Takes two pixels that both belong to the rectangle, in either order, since StripPoint may mirror
// them. The +1 makes right and bottom exclusive.
CRect Enclosing(CPoint a, CPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

}  // namespace

CPoint CCoolTab::StripPoint(int along, int across) const {
    switch (Side()) {
        case kTop: return {along, across};
        case kBottom: return {along, GetClientRect().bottom - 1 - across};
        case kLeft: return {across, along};
        default: return {GetClientRect().right - 1 - across, along};
    }
}

// Ends are exclusive, so they are reduced by 1 before mirroring; otherwise bottom and right strips
// would be a pixel off. In a client area of 200 by 100 with a bottom strip, along 0 to 50 and
// across 0 to 20 give the pixels (0,99) and (49,80), hence the rectangle 0,80,50,100.
CRect CCoolTab::StripPart(Span along, int acrossFrom, int acrossTo) const {
    if (along.end <= along.start || acrossTo <= acrossFrom) return {};
    return Enclosing(StripPoint(along.start, acrossFrom), StripPoint(along.end - 1, acrossTo - 1));
}

int CCoolTab::StripLength(bool withSpin) const {
    const CSpinButtonCtrl& spin = IsHorizontal() ? horizontalSpin_ : verticalSpin_;
    return Along(GetClientRect().Size()) - (!withSpin && spin.IsWindowVisible() ? kSpinArea : 0);
}

CRect CCoolTab::GetStripRect(bool withSpin) const {
    return StripPart({0, StripLength(withSpin)}, 0, tabHeight_);
}

CRect CCoolTab::GetPageRect() const {
    return StripPart({0, StripLength(true)}, tabHeight_, Across(GetClientRect().Size()));
}

CRect CCoolTab::AdjustRect(bool larger, CRect rect) const {
    if (!IsWindow()) return rect;
    // With a top strip 20 high, a control of 0,0,200,100 gives a page of 2,22,198,98; `larger`
    // flips the sign and leads back exactly.
    const auto inset = [&](UINT side) { return (larger ? -1 : 1) * (kEdge + (Side() == side ? tabHeight_ : 0)); };
    rect.DeflateRect(inset(kLeft), inset(kTop), inset(kRight), inset(kBottom));
    return rect;
}

// The index must be valid. Tabs before firstVisible_ get positions left of or above the strip:
// with widths 50, 60, 70 and firstVisible_ 1, tab 0 spans -48 to 2, tab 1 spans 2 to 62 and tab 2
// spans 62 to 132. If tab 1 is current it grows to 0 to 64.
CCoolTab::Span CCoolTab::TabSpan(int index) const {
    int start = 0;
    for (int i = firstVisible_; i < index; ++i) start += tabs_[i].width;
    for (int i = index; i < firstVisible_; ++i) start -= tabs_[i].width;
    Span span{start + kEdge, start + kEdge + tabs_[index].width};
    if (index == current_) {
        span.start -= kEdge;
        if (!Has(kNarrowCurrent)) span.end += kEdge;
    }
    // Only the start moves back, so the tab reaches under its neighbour without shifting the tabs
    // after it. A slant_ of 5 gives 5 pixels with both ends slanted and 2 with one. The first
    // visible tab has no neighbour to reach under.
    if (Has(kOverlap) && index > firstVisible_ && (coolStyle_ & kSlantBoth)) {
        span.start -= Has(kSlantBoth) ? slant_ : slant_ / 2;
    }
    return span;
}

CRect CCoolTab::GetTabRect(int index) const {
    return IsIndex(index) ? StripPart(TabSpan(index), 0, tabHeight_) : CRect();
}

bool CCoolTab::IsSlanted(bool atStart) const {
    return Has(atStart == (Side() == kRight) ? kSlantEnd : kSlantStart);
}

// Six corners, from the foot of the leading end to the foot of the trailing one.
std::vector<CPoint> CCoolTab::TabOutline(int index, int inset) const {
    // A positive inset shrinks the outline and -1 grows it for hit testing. With a span of 0 to
    // 64, height 20, both ends slanted by 5, inset 0 and the tab not current, the corners are
    // (0,19), (5,3), (6,2), (57,2), (58,3), (63,19).
    const Span span = TabSpan(index);
    const int start = span.start + inset;
    const int end = span.end - 1 - inset;
    const int head = (index == current_ ? 0 : kEdge) + inset;
    // The foot of the current tab lies one row beyond the strip, in the page area; the others end
    // on the strip's last row.
    const int foot = index == current_ ? tabHeight_ : tabHeight_ - 1;
    const int lead = IsSlanted(true) ? slant_ : 0;
    const int trail = IsSlanted(false) ? slant_ : 0;
    const int bevel = kEdge - inset;
    const int leadBevel = lead ? 1 : bevel;
    const int trailBevel = trail ? 1 : bevel;
    return {StripPoint(start, foot),
            StripPoint(start + lead, head + leadBevel),
            StripPoint(start + lead + leadBevel, head),
            StripPoint(end - trail - trailBevel, head),
            StripPoint(end - trail, head + trailBevel),
            StripPoint(end, foot)};
}

CRect CCoolTab::GetLabelRect(int index) const {
    const Span span = TabSpan(index);
    const auto margin = [this](bool atStart) { return IsSlanted(atStart) ? slant_ + 1 : kEdge; };
    const int head = (index == current_ ? 0 : kEdge) + (IsSlanted(true) ? 1 : kEdge);
    return StripPart({span.start + margin(true), span.end - margin(false)}, head, tabHeight_);
}

CRect CCoolTab::GetTextRect(int index) const {
    CRect rect = GetLabelRect(index);
    if (!HasImage(tabs_[index])) return rect;
    // A 16-pixel image takes 20 pixels from the text, at the end where the image stands.
    const int room = Along(GetImageSize()) + kImageGap;
    if (tabs_[index].Has(_tsheetstruct::kImageAfterText)) {
        (IsHorizontal() ? rect.right : rect.bottom) -= room;
    } else {
        (IsHorizontal() ? rect.left : rect.top) += room;
    }
    return rect;
}

// Inside the text's place, and clear of the strip's end.
CRect CCoolTab::LabelEditRect() const {
    CRect rect = GetTextRect(editing_);
    rect.DeflateRect(kEdge, kEdge);
    const CRect strip = GetStripRect(false);
    int& end = IsHorizontal() ? rect.right : rect.bottom;
    end = std::min(end, (IsHorizontal() ? strip.right : strip.bottom) - kLabelEditEndGap);
    return rect;
}

// What a tab takes beyond its text and image.
int CCoolTab::ShapeAllowance() const {
    // With the default padding of 9 this is 33 when both ends are slanted and 23 otherwise.
    return padding_ + 2 * kEdge + (Has(kSlantBoth) ? 20 : 10);
}

// A fixed width is taken as given the first time, and kept.
int CCoolTab::MeasureTab(const _tsheetstruct& tab, bool fresh) const {
    // A given width of 60 becomes 83 with the default look when fresh; later passes return 83
    // unchanged, so the allowance is not added again.
    if (tab.Has(_tsheetstruct::kFixedWidth)) return tab.width + (fresh ? ShapeAllowance() : 0);
    CFont font = GetFont();
    // Measured in bold for each tab, because any of them may become current and must then still
    // fit its width.
    font.bold = font.bold || Has(kBoldCurrent);
    return Along(font.TextExtent(tab.Text())) + (HasImage(tab) ? Along(GetImageSize()) : 0) + ShapeAllowance();
}

int CCoolTab::NeededTabHeight() const {
    CFont font = GetFont();
    font.bold = font.bold || Has(kBoldCurrent);
    // The "W" gives a usable height when there are no tabs or their texts are empty.
    int text = Across(font.TextExtent(L"W"));
    for (const _tsheetstruct& tab : tabs_) text = std::max(text, Across(font.TextExtent(tab.Text())));
    const int margin = IsHorizontal() && Has(kSlantBoth) ? 4 : 8;
    return std::max(text + margin, Across(GetImageSize()) + 6);
}

void CCoolTab::RecalcTabHeight() {
    // Can also make the strip thinner, whereas RecalcLayout only lets a side strip grow.
    if (IsWindow() && !Has(kLockHeight)) tabHeight_ = NeededTabHeight();
}

void CCoolTab::OnSetFont() {
    RecalcTabHeight();
    RecalcLayout();
}

// Height and widths come first because the later steps read them. PlaceSpin precedes the edit box,
// whose end depends on whether the arrows are visible. Pass false when texts, font and images are
// unchanged.
void CCoolTab::RecalcLayout(bool remeasure) {
    CreateChildControls();
    // On a side strip the texts run across, so its thickness has to follow them.
    if (!IsHorizontal() && !Has(kLockHeight) && IsWindow()) tabHeight_ = std::max(tabHeight_, NeededTabHeight());
    if (remeasure) {
        for (_tsheetstruct& tab : tabs_) tab.width = MeasureTab(tab, false);
    }
    PlaceSpin();
    UpdateToolRects();
    PlacePages();
    if (IsIndex(editing_)) labelEdit_.MoveWindow(LabelEditRect());
    Invalidate();
}

void CCoolTab::UpdateToolRects() {
    for (int index = 0; IsIndex(index); ++index) tooltip_.SetToolRect(tabs_[index].id, GetTabRect(index));
}

void CCoolTab::PlaceSpin() {
    CSpinButtonCtrl& spin = Spin();
    const int last = GetItemCount() - 1;
    const int length = StripLength(true);
    // Compared with the full length, so the answer does not depend on whether the arrows are
    // showing already. Once scrolled, they stay even if the remaining tabs fit, as the way back.
    if (last < 0 || (firstVisible_ == 0 && TabSpan(last).end <= length)) return spin.ShowWindow(SW_HIDE);
    const int across = (tabHeight_ - kSpinThickness) / 2;
    spin.MoveWindow(StripPart({length - kSpinLength, length}, across, across + kSpinThickness));
    // The right arrow moves on, but of upright arrows the lower one does.
    IsHorizontal() ? spin.SetRange(0, last) : spin.SetRange(last, 0);
    spin.SetPos(firstVisible_);
    spin.ShowWindow(SW_SHOWNOACTIVATE);
    spin.Invalidate();
}

void CCoolTab::EnsureVisible(int index) {
    if (!IsIndex(index)) return;
    // A tab before the visible ones becomes the first. For a later one the arrows are placed
    // before the loop, since they shorten the strip: with three tabs of 80, none current, and a
    // length of 200, tab 2 ends at 242, over the 168 left, and one step brings it to 162. A tab
    // wider than the strip stops the loop by becoming the first itself.
    firstVisible_ = std::min(firstVisible_, index);
    PlaceSpin();
    while (firstVisible_ < index && TabSpan(index).end > StripLength(false)) ++firstVisible_;
    PlaceSpin();
    UpdateToolRects();
    Invalidate();
}

void CCoolTab::Scroll(int code, int position) {
    EndEditTab(true);
    switch (code) {
        case SB_LINEUP: position = firstVisible_ - 1; break;
        case SB_LINEDOWN: position = firstVisible_ + 1; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: break;
        default: return;
    }
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp needs bounds in
    // order.
    firstVisible_ = std::clamp(position, 0, std::max(GetItemCount() - 1, 0));
    PlaceSpin();
    UpdateToolRects();
    Invalidate();
}

// Shows as many tabs before the current one as fit.
void CCoolTab::ScrollBack() {
    firstVisible_ = 0;
    // Without a current tab the last one is brought into view; with no tabs the index is -1 and
    // EnsureVisible does nothing.
    EnsureVisible(IsIndex(current_) ? current_ : GetItemCount() - 1);
}

void CCoolTab::OnSize(CSize) {
    if (Has(kScrollBackOnSize)) ScrollBack();
    // A new size leaves the text widths as they are, so they are not measured again, but arrows,
    // tooltip areas and pages must move.
    RecalcLayout(false);
}
