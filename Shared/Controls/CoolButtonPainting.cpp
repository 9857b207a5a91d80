// How the button lays out its image and text, and paints itself.
#include <algorithm>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/Region.h"
#include "Platform/Windows/Graphics/TextFormat.h"
#include "Shared/Controls/CoolButton.h"

namespace {

constexpr int kImageMargin = 4;
constexpr int kTextGap = 4;
constexpr int kEdge = 2;
constexpr LPARAM kOwnDrawRequest = 2;

// BS_LEFT, BS_RIGHT or BS_CENTER.
UINT HorizontalAlignment(const CWnd& button) {
    if (const UINT bits = button.GetStyle() & BS_CENTER) return bits;
    return button.HasStyle(BS_LEFTTEXT) ? BS_LEFT : BS_CENTER;
}

// BS_TOP, BS_BOTTOM or BS_VCENTER.
UINT VerticalAlignment(const CWnd& button) {
    const UINT bits = button.GetStyle() & BS_VCENTER;
    return bits ? bits : BS_VCENTER;
}

// The text, or as much of it as fits with "..." after it. One line is never too high.
std::wstring Shortened(const CFont& font, const std::wstring& text, CSize room) {
    const auto fits = [&](const std::wstring& candidate) {
        const CSize size = MeasureText(font, candidate, DT_WORDBREAK, room.cx);
        return size.cx <= room.cx && size.cy <= std::max(room.cy, font.LineHeight());
    };
    if (fits(text)) return text;
    for (size_t length = text.size(); length > 0; --length) {
        if (std::wstring shorter = text.substr(0, length) + L"..."; fits(shorter)) return shorter;
    }
    return text;
}

CRect Deflated(CRect rect, int by) {
    rect.DeflateRect(by, by);
    return rect;
}

}  // namespace

CRect CCoolButton::ContentRect() const {
    return Deflated(GetClientRect(), Has(kStaticEdge) ? 1 : 0);
}

// Takes the image's place out of `area`.
CRect CCoolButton::PlaceImage(CRect& area) const {
    const UINT horizontal = HorizontalAlignment(*this);
    const UINT vertical = VerticalAlignment(*this);
    const auto [width, height] = imageSize_;
    const int margin = Has(kNoImageMargin) ? 0 : kImageMargin;
    CPoint at{area.left + (area.Width() - width) / 2, area.top + (area.Height() - height) / 2};

    if (vertical == BS_TOP) {
        at.y = area.top + kImageMargin;
        area.top += height + kEdge;
    } else if (vertical == BS_BOTTOM) {
        at.y = area.bottom - height - kImageMargin;
        area.bottom -= height + kEdge;
    }

    if (horizontal == BS_RIGHT) {
        at.x = area.right - width - margin;
        area.right = at.x;
    } else if (horizontal == BS_LEFT) {
        at.x = area.left + margin;
        area.left = at.x + width + kTextGap - kEdge;
    } else if (vertical == BS_VCENTER && !GetWindowText().empty()) {
        const int pair = width + kTextGap + MeasureText(GetFont(), GetWindowText()).cx;
        at.x = area.left + std::max((area.Width() - pair) / 2, kEdge);
        area.left = at.x + width + kTextGap - kEdge;
    }
    return {at, imageSize_};
}

CCoolButton::Layout CCoolButton::CalcLayout() const {
    const bool hasImage = imageSize_ != CSize{};
    const UINT horizontal = HorizontalAlignment(*this);
    const UINT vertical = VerticalAlignment(*this);
    Layout layout;
    CRect area = ContentRect();
    if (hasImage) layout.image = PlaceImage(area);

    const int border = Has(kFrameless) || (HasStyle(BS_FLAT) && !hasImage) ? 0 : kEdge;
    area = Deflated(area, border);
    layout.format = Has(kSingleLine) ? DT_SINGLELINE : DT_WORDBREAK;
    if (horizontal == BS_CENTER && (!hasImage || vertical != BS_VCENTER)) layout.format |= DT_CENTER;
    if (horizontal == BS_RIGHT && !hasImage) layout.format |= DT_RIGHT;
    layout.text = Has(kSingleLine) ? GetWindowText() : Shortened(GetFont(), GetWindowText(), area.Size());

    const int height = MeasureText(GetFont(), layout.text, layout.format, area.Width()).cy;
    const int top = vertical == BS_TOP && !hasImage ? area.top : area.top + (area.Height() - height) / 2;
    layout.textRect = {area.left, top, area.right, top + height};
    if (IsPushed() && !Has(kNoPushedOffset)) {
        layout.image.OffsetRect(1, 1);
        layout.textRect.OffsetRect(1, 1);
    }
    return layout;
}

CBitmap CCoolButton::CurrentImage() const {
    const CBitmap idle = images_[kIdleImages].GetImage(imageIndex_);
    const CBitmap hot = images_[kHotImages].GetImage(animating_ ? animationFrame_ : imageIndex_);
    const bool atRest = LooksDisabled() || (HasStyle(BS_FLAT) && !hot_ && !pressed_);
    const bool showIdle = hot.IsEmpty() || (!idle.IsEmpty() && atRest && !Has(kAnimateAlways));
    const CBitmap& image = showIdle ? idle : hot;
    if (!LooksDisabled()) return image;
    const CBitmap disabled = images_[kDisabledImages].GetImage(imageIndex_);
    return disabled.IsEmpty() ? image.Disabled() : disabled;
}

void CCoolButton::DrawButton(CDC& dc, const CRect& rect) {
    CDC face = dc;
    DrawFace(face, rect);
    DrawContent(face);
    const CRect inside = DrawEdges(dc, ContentRect());
    if (HasFocus() && !Has(kNoFocusMark)) DrawFocus(dc, inside);
    if (Has(kStaticEdge)) DrawFrame(dc, rect, ColorOf(kShadow), ColorOf(kLight));
}

// Leaves `dc` clipped to the face.
void CCoolButton::DrawFace(CDC& dc, const CRect& rect) const {
    const std::optional<COLORREF> parentColor = GetParent() ? GetParent()->GetWindowBackColor() : std::nullopt;
    dc.FillRect(rect, parentColor.value_or(GetSysColor(COLOR_BTNFACE)));
    if (IsRounded()) dc.IntersectClipRgn(CRgn::RoundRect(rect, ellipse_));
    if (Has(kParentFace)) return;
    if (GetCheck() != BST_UNCHECKED && !hot_ && !pressed_) {
        dc.FillRect(rect, CreateDitherBrush(ColorOf(kCheckedFirst), ColorOf(kCheckedSecond)));
    } else {
        dc.FillRect(rect, ColorOf(kFaceColors + StateIndex()));
    }
}

void CCoolButton::DrawContent(CDC& dc) {
    dc.SetFont(GetFont());
    if (Has(kParentDraws) && GetParent()) {
        UINT state = 0;
        if (IsPushed()) state |= ODS_SELECTED;
        if (HasFocus()) state |= ODS_FOCUS;
        if (GetCheck() != BST_UNCHECKED) state |= ODS_CHECKED;
        if (hot_) state |= ODS_DEFAULT;
        if (!IsWindowEnabled()) state = ODS_DISABLED;
        const CRect content = Deflated(ContentRect(), HasStyle(BS_FLAT) ? 1 : kEdge);
        return GetParent()->OnDrawItem(*this, {dc, content, GetDlgCtrlID(), 0, state, kOwnDrawRequest});
    }
    const Layout layout = CalcLayout();
    dc.BitBlt(layout.image.TopLeft(), CurrentImage());
    if (LooksDisabled()) {
        dc.SetTextColor(ColorOf(kLight));
        dc.DrawText(layout.text, layout.textRect + CPoint{1, 1}, layout.format);
    }
    dc.SetTextColor(ColorOf(LooksDisabled() ? kShadow : kTextColors + StateIndex()));
    dc.DrawText(layout.text, layout.textRect, layout.format);
}

// Returns the rectangle inside the dark frame of a default button.
CRect CCoolButton::DrawEdges(CDC& dc, CRect rect) {
    if (Has(kStatic) || Has(kFrameless)) return rect;
    const bool sunken = IsPushed() || GetCheck() != BST_UNCHECKED;
    const auto edge = [&](const CRect& ring, Color light, Color dark) {
        DrawFrame(dc, ring, ColorOf(sunken ? dark : light), ColorOf(sunken ? light : dark));
    };
    if (HasStyle(BS_FLAT)) {
        if (hot_ || pressed_ || sunken || Has(kModalFrame)) edge(rect, kLight, kShadow);
        return rect;
    }
    if (GetButtonType() == BS_DEFPUSHBUTTON || GetButtonType() == BS_OWNERDRAW || HasFocus()) {
        DrawFrame(dc, rect, ColorOf(kDarkShadow), ColorOf(kDarkShadow));
        rect.DeflateRect(1, 1);
    }
    edge(rect, kLight, kDarkShadow);
    edge(Deflated(rect, 1), kInnerLight, kShadow);
    return rect;
}

void CCoolButton::DrawFocus(CDC& dc, CRect rect) {
    if (Has(kFocusFrame)) return DrawFrame(dc, rect, ColorOf(kDarkShadow), ColorOf(kDarkShadow));
    rect = Deflated(rect, HasStyle(BS_FLAT) ? kEdge : kEdge + 1);
    if (!IsRounded()) return dc.DrawFocusRect(rect);
    CDC ring = dc;
    ring.IntersectClipRgn(CRgn::RoundRect(rect, ellipse_).Outline());
    ring.InvertRect(rect, CreateDitherBrush(RGB(0, 0, 0), RGB(255, 255, 255)));
}

void CCoolButton::DrawFrame(CDC& dc, const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
    if (!IsRounded()) return dc.Draw3dRect(rect, topLeft, bottomRight);
    dc.RoundRect(rect, ellipse_, topLeft);
    CDC shaded = dc;
    shaded.IntersectClipRgn(CRgn::Polygon({{rect.left, rect.bottom}, {rect.right, rect.top}, rect.BottomRight()}));
    shaded.RoundRect(rect, ellipse_, bottomRight);
}
