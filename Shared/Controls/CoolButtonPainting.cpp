// How the button lays out its image and text, and paints itself: off screen, then copied out in one step.
#include <algorithm>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/Region.h"
#include "Platform/Windows/Graphics/TextFormat.h"
#include "Shared/Controls/CoolButton.h"

namespace {

constexpr UINT kAlignmentBits = 0xF00;
constexpr UINT kStaticLook = 0x80;
constexpr int kImageMargin = 4;
constexpr LPARAM kOwnDrawRequest = 2;
constexpr UINT kHotItem = 0x20;

// The style with the centre taken when it names no alignment.
UINT AlignedStyle(const CWnd& button) {
    const UINT style = button.GetStyle();
    return (style & kAlignmentBits) || (style & BS_LEFTTEXT) ? style : style | BS_CENTER;
}

UINT Horizontal(UINT style) {
    return style & BS_CENTER;
}
bool IsTop(UINT style) {
    return (style & BS_VCENTER) == BS_TOP;
}
bool IsBottom(UINT style) {
    return (style & BS_VCENTER) == BS_BOTTOM;
}

CRect Deflated(CRect rect, int x, int y) {
    rect.DeflateRect(x, y);
    return rect;
}

// The text as it fits the rectangle's width and the area: shortened a character at a time, then "..." in place of
// two more. `rect` gets the measured size.
std::wstring FitText(const CFont& font, std::wstring text, unsigned format, CRect& rect, const CRect& area) {
    bool shortened = false;
    rect.bottom = rect.top;
    while (!text.empty()) {
        const CSize size = MeasureText(font, text, format, rect.Width());
        if (rect.top + size.cy <= area.bottom && rect.left + size.cx <= area.right) {
            rect.right = rect.left + size.cx;
            rect.bottom = rect.top + size.cy;
            break;
        }
        text.pop_back();
        shortened = true;
    }
    if (!shortened) return text;
    text.resize(text.size() > 2 ? text.size() - 2 : 0);
    return text + L"...";
}

}  // namespace

int CCoolButton::CalcLayout(CRect* image, CRect* text, std::wstring* shortened, CRect* total) const {
    for (CRect* rect : {image, text, total}) {
        if (rect) *rect = {};
    }
    if (shortened) shortened->clear();
    if (!IsWindow()) return 0;

    const UINT style = AlignedStyle(*this);
    const std::wstring caption = GetWindowText();
    unsigned format = DT_WORDBREAK | DT_CENTER;
    CRect area = total ? CRect{0, 0, 10000, 10000} : GetClientRect();
    if (Has(kStaticEdge)) area.DeflateRect(1, 1);
    const CFont& font = GetFont();
    const bool flat = HasStyle(BS_FLAT);
    const bool hasImages = HasImages();
    int result = 0;
    CRect imageRect;
    CRect textRect;

    if (hasImages) {
        const auto [width, height] = imageSize_;
        const int margin = Has(kNoImageMargin) ? 0 : kImageMargin;
        int x = 0;
        int y = 0;
        if (Horizontal(style) == BS_CENTER) {
            const int textWidth = font.TextExtent(StripAmpersands(caption)).cx;
            const int pair = std::min(width + textWidth + (textWidth != 0 ? 4 : 0), area.Width());
            if (IsTop(style) || IsBottom(style)) {
                x = area.left + (area.Width() - width) / 2;
            } else {
                format &= ~DT_CENTER;
                x = area.left + (area.Width() - pair) / 2;
                area.left = x + 2 + width;
                y = area.top + (area.Height() - height) / 2;
            }
        }
        if (style & BS_LEFTTEXT) format &= ~DT_CENTER;
        if (IsTop(style)) {
            if (x == 0) x = area.left + (area.Width() - width) / 2;
            y = area.top + 4;
            area.top += height - 2;
        } else if (IsBottom(style)) {
            if (x == 0) x = area.left + (area.Width() - width) / 2;
            y = area.bottom - height - 4;
            area.bottom -= height;
        }
        if (Horizontal(style) == BS_LEFT || Horizontal(style) == 0) {
            x = area.left + margin;
            if (y == 0) y = area.top + (area.Height() - height) / 2;
            area.left = x + width;
            area.right -= 2;
            format &= ~DT_CENTER;
        } else if (Horizontal(style) == BS_RIGHT) {
            x = area.right - width - margin;
            if (y == 0) y = area.top + (area.Height() - height) / 2;
            area.right = x + 4;
            area.left += 2;
        }
        result |= kImageLaidOut;
        imageRect = {x, y, x + width, y + height};
    }

    if (!caption.empty()) {
        textRect = Deflated(area, (flat ? 0 : 2) + (hasImages ? 4 : 0), flat ? 0 : 2);
        if (!hasImages) textRect.left += 2;
        if (!(format & DT_CENTER)) textRect.left -= 4;
        std::wstring laidOut = caption;
        if (Has(kSingleLine)) {
            textRect.bottom = textRect.top + font.TextExtent(L"H").cy;
        } else {
            laidOut = FitText(font, caption, format, textRect, area);
        }
        const int textWidth = MeasureText(font, laidOut, format, textRect.Width()).cx;
        if (shortened) *shortened = laidOut;

        if (!total) {
            const int height = textRect.Height();
            textRect.top = area.top + (area.Height() - height) / 2;
            textRect.bottom = textRect.top + height;
            textRect.right = area.right - 2;
        } else {
            if (Horizontal(style) == BS_RIGHT) {
                textRect.OffsetRect(area.right - textRect.right, 0);
            } else if (Horizontal(style) == BS_CENTER && (IsTop(style) || IsBottom(style))) {
                textRect.OffsetRect((area.Width() - textRect.right + textRect.left) / 2, 0);
            }
            if (IsBottom(style)) {
                textRect.OffsetRect(0, area.bottom - textRect.bottom);
            } else if (!IsTop(style)) {
                const int height = textRect.Height();
                textRect.top = area.top + (area.Height() - height) / 2;
                textRect.bottom = textRect.top + height;
            }
            textRect.right = textRect.left + 1 + textWidth;
            textRect.left -= 1;
        }
        if (IsPushed() && !Has(kNoPushedOffset)) textRect.OffsetRect(1, 1);
        textRect.top = std::max(textRect.top, area.top);
        textRect.bottom = std::min(textRect.bottom, area.bottom);
        result |= kTextLaidOut;
    }

    if (total) {
        const bool both = (result & kImageLaidOut) && (result & kTextLaidOut);
        CPoint corner = (result & kImageLaidOut) ? imageRect.TopLeft() : textRect.TopLeft();
        if (both) corner = {std::min(imageRect.left, textRect.left), std::min(imageRect.top, textRect.top)};
        const CPoint shift = CPoint{4, 4} - corner;
        imageRect.OffsetRect(shift.x, shift.y);
        textRect.OffsetRect(shift.x, shift.y);
        CRect all = both                       ? imageRect | textRect
                    : (result & kImageLaidOut) ? imageRect
                    : (result & kTextLaidOut)  ? textRect
                                               : CRect{4, 4, 4, 4};
        if (!Has(kFrameless)) all.InflateRect(flat ? 2 : 4, flat ? 1 : 3);
        *total = all - all.TopLeft();
    }
    if (image && (result & kImageLaidOut)) *image = imageRect;
    if (text && (result & kTextLaidOut)) *text = textRect;
    return result;
}

void CCoolButton::DrawButton(CDC& target, const CRect& passed) {
    CBitmap memory;
    std::optional<CDC> offScreen;
    if (!Has(kPaintDirect)) {
        memory = CBitmap(CSize{passed.right, passed.bottom});
        offScreen.emplace(memory);
    }
    CDC& dc = offScreen ? *offScreen : target;
    dc.SetFont(GetFont());
    CRect rect = passed;

    const COLORREF parentColor = GetParent() ? GetParent()->GetWindowBackColor().value_or(GetSysColor(COLOR_BTNFACE))
                                             : GetSysColor(COLOR_BTNFACE);
    const bool checkedFace = IsCheckKind() && GetCheck() != BST_UNCHECKED && !hot_ && !pressed_;
    const CBrush face = Has(kParentFace) ? CBrush(parentColor)
                        : checkedFace    ? CreateDitherBrush(ColorOf(kCheckedFirst), ColorOf(kCheckedSecond))
                                         : CBrush(ColorOf(kFaceColors + StateIndex()));

    // Outside the rounded region the parent shows.
    const bool clipped = offScreen && IsRounded();
    CDC inside = dc;
    if (clipped) {
        dc.FillRect(rect, parentColor);
        inside.IntersectClipRgn(CRgn::RoundRect(rect, ellipse_));
    }
    inside.FillRect(rect, face);

    const CRect content = Deflated(rect, Has(kStaticEdge) ? 1 : 0, Has(kStaticEdge) ? 1 : 0);
    PaintContent(inside, content);
    rect = content;

    const UINT style = GetStyle();
    const UINT typeAndFlat = style & (BS_TYPEMASK | BS_FLAT);
    const bool framed = !Has(kStatic) && !Has(kFrameless);
    const bool checkType = typeAndFlat <= BS_AUTO3STATE && typeAndFlat >= BS_CHECKBOX;
    const bool radioType = typeAndFlat == BS_RADIOBUTTON || typeAndFlat == BS_AUTORADIOBUTTON;
    if (framed &&
        (typeAndFlat == BS_DEFPUSHBUTTON || typeAndFlat == BS_OWNERDRAW || ((checkType || radioType) && focused_))) {
        // Through DrawFrame, so that a rounded button has a rounded default frame.
        const COLORREF dark = ColorOf(kDarkShadow);
        DrawFrame(dc, rect, true, false, dark, dark, dark, dark);
        rect.DeflateRect(1, 1);
    }

    const bool checked = GetCheck() != BST_UNCHECKED;
    const bool sunken = IsPushed() || checked;
    if (HasStyle(BS_FLAT)) {
        if ((hot_ || pressed_ || checked) && !(style & kStaticLook) && framed) {
            DrawFrame(dc, rect, true, sunken, ColorOf(kLight), ColorOf(0), ColorOf(kShadow), ColorOf(0));
        }
    } else if (framed) {
        DrawFrame(dc, rect, false, sunken, ColorOf(kLight), ColorOf(kInnerLight), ColorOf(kShadow),
                  ColorOf(kDarkShadow));
    }

    if (focused_ && !Has(kNoFocusMark)) {
        if (Has(kFocusFrame)) {
            DrawFrame(dc, rect, true, true, ColorOf(kDarkShadow), ColorOf(kDarkShadow), ColorOf(kDarkShadow),
                      ColorOf(kDarkShadow));
        } else {
            DrawFocus(clipped ? inside : dc, rect);
        }
    }

    rect = passed;
    if (Has(kStaticEdge)) {
        DrawFrame(dc, rect, true, true, ColorOf(kLight), ColorOf(0), ColorOf(kShadow), ColorOf(0));
        rect.DeflateRect(1, 1);
    }
    if (HasStyle(BS_FLAT) && Has(kModalFrame) && !IsPushed() && !checked) {
        DrawFrame(dc, rect, true, false, ColorOf(kLight), ColorOf(0), ColorOf(kShadow), ColorOf(0));
    }
    if (offScreen) target.BitBlt(passed.TopLeft(), memory.Cropped(passed));
}

// The image and the text, or what the parent draws in their place.
void CCoolButton::PaintContent(CDC& dc, const CRect& content) {
    if (Has(kParentDraws) && GetParent()) {
        UINT state = ODS_DISABLED;
        if (IsWindowEnabled()) {
            state = (IsPushed() ? UINT{ODS_SELECTED} : 0) | (focused_ ? UINT{ODS_FOCUS} : 0) |
                    (GetCheck() != BST_UNCHECKED ? UINT{ODS_CHECKED} : 0) | (hot_ ? kHotItem : 0);
        }
        const int inset = HasStyle(BS_FLAT) ? 1 : 2;
        GetParent()->OnDrawItem(*this,
                                {dc, Deflated(content, inset, inset), GetDlgCtrlID(), 0, state, kOwnDrawRequest});
        return;
    }
    if (HasImages()) {
        CRect place;
        CalcLayout(&place);
        DrawImage(dc, place);
    }
    DrawCaption(dc);
}

void CCoolButton::DrawImage(CDC& dc, const CRect& place) {
    const int offset = IsPushed() && !Has(kNoPushedOffset) ? 1 : 0;
    const CPoint at = place.TopLeft() + CPoint{offset, offset};
    const ImageListSlot& idle = images_[kIdleImages];
    const ImageListSlot& hot = images_[kHotImages];
    const ImageListSlot& disabled = images_[kDisabledImages];
    // The animation timer shows its frame in place of the index.
    const bool cycling = animationTimer_ && animationFrame_ >= 0 && Has(kAnimated) && !pressed_ &&
                         (hot_ || Has(kAnimateAlways)) && !Has(kAviClip);
    const int hotIndex = cycling ? animationFrame_ : imageIndex_;

    if (LooksDisabled()) {
        if (!disabled.IsEmpty()) {
            disabled.Draw(dc, imageIndex_, at);
        } else if (!idle.IsEmpty() && !Has(kAnimateAlways)) {
            idle.Draw(dc, imageIndex_, at, true);
        } else if (!hot.IsEmpty() && !Has(kAviClip)) {
            hot.Draw(dc, hotIndex, at, true);
        }
        return;
    }
    const bool atRest = HasStyle(BS_FLAT) && !hot_ && !pressed_ && !Has(kAnimateAlways);
    if (atRest || hot.IsEmpty() || Has(kAviClip)) {
        if (!idle.IsEmpty()) {
            idle.Draw(dc, imageIndex_, at);
        } else if (!Has(kAviClip)) {
            hot.Draw(dc, hotIndex, at);
        }
    } else {
        hot.Draw(dc, hotIndex, at);
    }
}

void CCoolButton::DrawCaption(CDC& dc) {
    const std::wstring& caption = GetWindowText();
    if (caption.empty()) return;
    const UINT style = AlignedStyle(*this);
    CRect rect;
    std::wstring text;
    CalcLayout(nullptr, &rect, &text);
    unsigned format = DT_CENTER | DT_WORDBREAK;
    if (HasImages()) {
        if (Horizontal(style) == BS_CENTER && !IsTop(style) && !IsBottom(style)) format &= ~DT_CENTER;
    } else {
        if (Horizontal(style) == BS_LEFT) format &= ~DT_CENTER;
        if (Horizontal(style) == BS_RIGHT) format = (format & ~DT_CENTER) | DT_RIGHT;
        if (IsTop(style)) rect.top = 2;
    }
    if (style & BS_LEFTTEXT) format &= ~(DT_CENTER | DT_RIGHT);
    if (text == caption && GetFont().TextExtent(L"0").cy >= rect.Height()) {
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE;
    }
    const bool disabled = LooksDisabled();
    dc.SetTextColor(ColorOf(disabled ? kLight : kTextColors + StateIndex()));
    dc.DrawText(text, rect, format);
    if (disabled) {
        dc.SetTextColor(ColorOf(kShadow));
        dc.DrawText(text, rect - CPoint{1, 1}, format);
    }
}

void CCoolButton::DrawFocus(CDC& dc, CRect rect) {
    if (!HasStyle(BS_FLAT)) rect.DeflateRect(1, 1);
    dc.SetTextColor(RGB(0, 0, 0));
    if (IsRounded()) {
        const int more = HasStyle(BS_FLAT) ? 2 : 1;
        rect.DeflateRect(more, more);
        DrawRoundFocusRect(dc, rect, ellipse_.cx, ellipse_.cy);
    } else {
        rect.DeflateRect(2, 2);
        dc.DrawFocusRect(rect);
    }
}

void CCoolButton::DrawFrame(CDC& dc, const CRect& rect, bool single, bool sunken, COLORREF c1, COLORREF c2, COLORREF c3,
                            COLORREF c4) {
    if (IsRounded()) return DrawRegionFrame(dc, rect, single, sunken, c1, c2, c3, c4);
    if (single) return sunken ? dc.Draw3dRect(rect, c3, c1) : dc.Draw3dRect(rect, c1, c3);
    sunken ? dc.Draw3dRect(rect, c4, c1) : dc.Draw3dRect(rect, c1, c4);
    const CRect inner = Deflated(rect, 1, 1);
    sunken ? dc.Draw3dRect(inner, c3, c2) : dc.Draw3dRect(inner, c2, c3);
}

// The bottom right colours are drawn only below the diagonal from the bottom left to the top right corner.
void CCoolButton::DrawRegionFrame(CDC& dc, const CRect& rect, bool single, bool sunken, COLORREF c1, COLORREF c2,
                                  COLORREF c3, COLORREF c4) {
    CDC lower = dc;
    lower.IntersectClipRgn(CRgn::Polygon({{rect.left, rect.bottom}, {rect.right, rect.top}, rect.BottomRight()}));
    if (single) {
        dc.RoundRect(rect, ellipse_, sunken ? c3 : c1);
        lower.RoundRect(rect, ellipse_, sunken ? c1 : c3);
        return;
    }
    const COLORREF outerTopLeft = sunken ? c4 : c1;
    const COLORREF outerBottomRight = sunken ? c1 : c4;
    const COLORREF innerTopLeft = sunken ? c3 : c2;
    const COLORREF innerBottomRight = sunken ? c2 : c3;
    for (const CRect& inner : {CRect{rect.left + 1, rect.top, rect.right, rect.bottom},
                               CRect{rect.left, rect.top + 1, rect.right, rect.bottom}, Deflated(rect, 1, 1)}) {
        dc.RoundRect(inner, ellipse_, innerTopLeft);
    }
    dc.RoundRect(rect, ellipse_, outerTopLeft);
    for (const CRect& inner : {CRect{rect.left, rect.top, rect.right - 1, rect.bottom},
                               CRect{rect.left, rect.top, rect.right, rect.bottom - 1}, Deflated(rect, 1, 1)}) {
        lower.RoundRect(inner, ellipse_, innerBottomRight);
    }
    lower.RoundRect(rect, ellipse_, outerBottomRight);
}

// A dotted ring along the rounded region, drawn by exclusive or like a focus rectangle.
void CCoolButton::DrawRoundFocusRect(CDC& dc, const CRect& rect, int ellipseWidth, int ellipseHeight) {
    const CSize ellipse{ellipseWidth, ellipseHeight};
    const CRgn outer = CRgn::RoundRect({rect.left, rect.top, rect.right + 1, rect.bottom + 1}, ellipse);
    const CRgn inner = CRgn::RoundRect({rect.left + 1, rect.top + 1, rect.right, rect.bottom}, ellipse);
    CDC ring = dc;
    ring.IntersectClipRgn(outer.Combined(inner, RGN_XOR));
    ring.InvertRect(rect, CreateDitherBrush(RGB(0, 0, 0), RGB(255, 255, 255)));
}

void CCoolButton::DrawItem(const DRAWITEMSTRUCT& item) {
    if (item.itemData != 0) return;
    DrawButton(item.dc, GetClientRect());
}
