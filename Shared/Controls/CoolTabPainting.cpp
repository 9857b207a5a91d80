// How the tab control paints its tabs and the frame of the page area.
#include <cstdlib>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/TextFormat.h"
#include "Shared/Controls/CoolTab.h"

namespace {

constexpr int kEdgeLines = 2;

unsigned TextFormatOf(const _tsheetstruct& tab) {
    const UINT alignment = tab.flags & _tsheetstruct::kAlignMask;
    const TextFormat horizontal = alignment == 0                            ? DT_CENTER
                                  : alignment == _tsheetstruct::kAlignRight ? DT_RIGHT
                                                                            : DT_LEFT;
    return horizontal | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
}

}  // namespace

CCoolTab::TabState CCoolTab::StateOf(int index) const {
    if (index == current_) return index == hot_ ? kSelectedHot : kSelected;
    return index == hot_ ? kHot : kNormal;
}

void CCoolTab::DrawBody(CDC& dc, const CRect& rect) {
    const CRect strip = StripPart({0, StripLength(true)}, 0, tabHeight_ + kEdgeLines);
    dc.FillRect(Has(kTransparentPage) ? strip : rect, Color(kBackground));
    DrawPageEdge(dc);

    const bool scrolls = Spin().IsWindowVisible();
    const int length = StripLength(false) - (scrolls ? kEdgeLines : 0);
    CDC tabs = dc;
    tabs.SetFont(GetFont());
    tabs.IntersectClipRect(StripPart({0, length}, 0, tabHeight_ + kEdgeLines));
    for (int index = firstVisible_; IsIndex(index) && TabSpan(index).start < length; ++index) {
        if (index != current_) DrawTab(tabs, index);
    }
    if (current_ >= firstVisible_) DrawTab(tabs, current_);

    if (scrolls && TabSpan(GetItemCount() - 1).end > length) {
        const COLORREF inner = Color(kTabPens + kInnerDark);
        DrawLine(dc, inner == Color(kFaceColors) ? Color(kTabPens + kOuterDark) : inner, length - 1);
    }
}

void CCoolTab::DrawPageEdge(CDC& dc) {
    if (!Has(kNoFrame)) {
        CRect frame = GetPageRect();
        dc.Draw3dRect(frame, Color(kFramePens + kOuterLight), Color(kFramePens + kOuterDark));
        frame.DeflateRect(1, 1);
        dc.Draw3dRect(frame, Color(kFramePens + kInnerLight), Color(kFramePens + kInnerDark));
    }
    if (Has(kTabSideEdge)) {
        const bool lit = Side() == kTop || Side() == kLeft;
        const Span whole{0, StripLength(true)};
        dc.FillRect(StripPart(whole, tabHeight_, tabHeight_ + 1), Color(kFramePens + (lit ? kOuterLight : kOuterDark)));
        dc.FillRect(StripPart(whole, tabHeight_ + 1, tabHeight_ + 2),
                    Color(kFramePens + (lit ? kInnerLight : kInnerDark)));
    }
}

void CCoolTab::DrawTab(CDC& dc, int index) {
    const _tsheetstruct& tab = tabs_[index];
    const bool enabled = IsWindowEnabled() && IsTabEnabled(index);
    const bool focused = index == current_ && HasFocus();
    if (tab.Has(_tsheetstruct::kOwnerDrawn) && GetParent()) {
        UINT state = 0;
        if (index == hot_) state |= ODS_DEFAULT;
        if (index == current_) state |= ODS_SELECTED;
        if (focused) state |= ODS_FOCUS;
        if (!enabled) state = ODS_DISABLED;
        // The strip's clipping is already on `dc`.
        return GetParent()->OnDrawItem(*this, {dc, GetTabRect(index), GetDlgCtrlID(), index, state, tab.data, ODT_TAB,
                                               ODA_DRAWENTIRE, GetSafeHwnd()});
    }
    DrawTabOutline(dc, index);
    DrawTabLabel(dc, index, enabled);
    if (focused) {
        CRect label = GetLabelRect(index);
        label.DeflateRect(1, 1);
        dc.DrawFocusRect(label);
    }
}

void CCoolTab::DrawTabOutline(CDC& dc, int index) {
    const int state = StateOf(index);
    const COLORREF face = Color(kFaceColors + state);
    dc.Polygon(TabOutline(index, 0), face, face);
    if (index == current_) {
        const Span span = TabSpan(index);
        dc.FillRect(StripPart({span.start + kEdgeLines, span.end - kEdgeLines}, tabHeight_, tabHeight_ + kEdgeLines),
                    face);
    }

    // The leading end faces the light; so does the head of a tab at the top or on the left.
    const int litCorners = Side() == kTop || Side() == kLeft ? 4 : 3;
    const int pens = kTabPens + state * kPenCount;
    for (const int inset : {1, 0}) {
        const std::vector<CPoint> corners = TabOutline(index, inset);
        const COLORREF dark = Color(pens + (inset ? kInnerDark : kOuterDark));
        dc.Polyline({corners.begin(), corners.begin() + litCorners}, Color(pens + (inset ? kInnerLight : kOuterLight)));
        dc.Polyline({corners.begin() + litCorners - 1, corners.end()}, dark);
        dc.SetPixel(corners.back(), dark);
    }
}

void CCoolTab::DrawTabLabel(CDC& dc, int index, bool enabled) {
    const _tsheetstruct& tab = tabs_[index];
    CFont font = GetFont();
    font.bold = font.bold || (Has(kBoldCurrent) && index == current_);
    if (HasImage(tab)) DrawTabImage(dc, index, enabled, Along(font.TextExtent(tab.Text())));
    if (index == editing_) return;
    CDC label = dc;
    label.SetFont(font);
    const CRect rect = GetTextRect(index);
    if (enabled) {
        label.SetTextColor(Color(kTextColors + StateOf(index)));
        label.DrawText(tab.Text(), rect, TextFormatOf(tab));
        return;
    }
    // Engraved: the light pen's colour, then the shadow's one pixel up and to the left. Where a look makes either
    // the same as what lies beneath it, the button shadow takes its place, so that the text still shows.
    const auto unlessSameAs = [this](int pen, int beneath) {
        return Color(pen) == Color(beneath) ? GetSysColor(COLOR_BTNSHADOW) : Color(pen);
    };
    label.SetTextColor(unlessSameAs(kTabPens + kOuterLight, kTextColors));
    label.DrawText(tab.Text(), rect, TextFormatOf(tab));
    label.SetTextColor(unlessSameAs(kTabPens + kInnerDark, kFaceColors));
    label.DrawText(tab.Text(), rect - CPoint{1, 1}, TextFormatOf(tab));
}

// The list of the tab's state, else the normal one, else the hot one.
const ImageListSlot& CCoolTab::ImagesFor(int index, bool enabled) const {
    const ImageKind wanted = !enabled ? kDisabledImages : index == hot_ ? kHotImages : kNormalImages;
    if (!images_[wanted].IsEmpty()) return images_[wanted];
    return images_[images_[kNormalImages].IsEmpty() ? kHotImages : kNormalImages];
}

// Image and text stand in the middle of the label together.
void CCoolTab::DrawTabImage(CDC& dc, int index, bool enabled, int textLength) {
    const _tsheetstruct& tab = tabs_[index];
    const ImageListSlot& images = ImagesFor(index, enabled);
    const CSize size = images.GetImageSize();
    const CRect label = GetLabelRect(index);
    const int spare = (Along(GetTextRect(index).Size()) - textLength) / 2;
    const int along = tab.Has(_tsheetstruct::kImageAfterText) ? Along(label.Size()) - Along(size) - spare : spare;
    const int across = (Across(label.Size()) - Across(size)) / 2;
    const bool engraved = !enabled && &images != &images_[kDisabledImages];
    images.Draw(dc, tab.image, label.TopLeft() + (IsHorizontal() ? CPoint{along, across} : CPoint{across, along}),
                engraved);
}

void CCoolTab::DrawLine(CDC& dc, COLORREF color, int along) {
    constexpr int kSegment = 3;
    for (int across = kEdgeLines; across < tabHeight_; ++across) {
        const int swing = 2 - std::abs(across / kSegment % 4 - 2);
        dc.SetPixel(StripPoint(along + swing, across), color);
    }
}
