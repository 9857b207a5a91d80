// The button's making and its settings: style bits, shape, colours, font and tooltip.
#include "Shared/Controls/CoolButton.h"

#include <algorithm>
#include <utility>

#include "Platform/Windows/Graphics/Region.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Resources.h"

namespace {

constexpr UINT kStaticLook = 0x80;  // with WS_DISABLED: a button that only shows something

}  // namespace

CCoolButton::CCoolButton() : resourceModule_(&GetResourceModule()) {}

CCoolButton::~CCoolButton() {
    StopAnimation();
}

bool CCoolButton::Create(std::wstring_view text, UINT style, const CRect& rect, CWnd& parent, int id, int bitmapId,
                         UINT coolStyle, UINT exStyle) {
    if (!CWnd::Create(style | WS_CHILD | WS_CLIPCHILDREN, rect, &parent, id, text, exStyle)) return false;
    ModifyCoolStyle(0, coolStyle);
    LoadBitmap(bitmapId, kIdleImages, 0, kCornerColor, 0);
    return true;
}

bool CCoolButton::SubclassButton(CWnd& button, int bitmapId, UINT coolStyle, bool replace) {
    if (!button.IsWindow() || button.Kind() != WindowKind::Button) return false;
    if (IsWindow()) {
        if (!replace) return false;
        UnsubclassWindow();
    }
    if (!SubclassWindow(button)) return false;
    ModifyStyle(0, WS_CLIPCHILDREN);
    LoadBitmap(bitmapId, kIdleImages, 0, kCornerColor, 0);
    const bool enabled = IsWindowEnabled() || (coolStyle & kEnabled);
    const bool isStatic = ((GetStyle() & kStaticLook) && !enabled) || (coolStyle & kStatic);
    UINT add = coolStyle & ~kStatic;
    if (enabled) add |= kEnabled;
    if (isStatic) add |= kStatic;
    ModifyCoolStyle(kEnabled | kStatic, add, false);
    return true;
}

// What the window brings that the button shows in its own way.
void CCoolButton::TakeOverStyles() {
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (GetExStyle() & WS_EX_STATICEDGE) coolStyle_ |= kStaticEdge;
    if (GetExStyle() & WS_EX_DLGMODALFRAME) coolStyle_ |= kModalFrame;
    ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME, 0);
    if (IsWindowEnabled()) coolStyle_ |= kEnabled;
    if ((GetStyle() & (WS_DISABLED | kStaticLook)) == (WS_DISABLED | kStaticLook)) coolStyle_ |= kStatic;
    if (GetParent()) CWnd::SetFont(GetParent()->GetFont());
}

void CCoolButton::PreSubclassWindow() {
    TakeOverStyles();
    Redraw();
}

void CCoolButton::OnCreate() {
    TakeOverStyles();
}

void CCoolButton::OnDestroy() {
    if (HasCapture()) ReleaseCapture();
    StopTimers();
    StopAnimation();
    ClearImages();
    BecomeDefault(false);
    captured_ = hot_ = pressed_ = focused_ = false;
    imageIndex_ = animationFrame_ = -1;
    imageSize_ = {};
    coolStyle_ = 0;
    if (animation_.IsWindow()) animation_.DestroyWindow();
}

UINT CCoolButton::ModifyCoolStyle(UINT remove, UINT add, bool removeWins) {
    const UINT former = coolStyle_;
    coolStyle_ = ChangeStyleBits(coolStyle_, remove, add, removeWins);
    if (coolStyle_ != former) ApplyStyleChange(former ^ coolStyle_);
    return former;
}

void CCoolButton::ApplyStyleChange(UINT changed) {
    if ((changed & kEnabled) && IsWindow()) EnableWindow(Has(kEnabled));
    if (changed & kRounded) SetRegion(ellipse_.cx, ellipse_.cy, false);
    if ((changed & kStatic) && IsWindow()) {
        EnableWindow(!Has(kStatic));
        ModifyStyle(Has(kStatic) ? 0 : kStaticLook, Has(kStatic) ? kStaticLook : 0);
    }
    if (changed & kTooltip) EnableTooltip(Has(kTooltip));
    if ((changed & kAnimateAlways) && IsWindow()) {
        StopAnimation();
        if (Has(kAnimateAlways)) {
            if (HasAviClip()) {
                StartAnimation(60000);
                PlayClip();
            } else {
                StartAnimation(animationPeriod_);
            }
        }
        animationFrame_ = 0;
    }
    Redraw();
}

bool CCoolButton::SetFlat(bool flat) {
    if (!IsWindow()) return false;
    const bool former = HasStyle(BS_FLAT);
    ModifyStyle(BS_FLAT, flat ? BS_FLAT : UINT{});
    Redraw();
    return former;
}

UINT CCoolButton::SetRoundRegion(int width, int height) {
    SetRegion(width, height, true);
    return ModifyCoolStyle(0, kRounded);
}

// The region reaches one pixel beyond the right and bottom edges, so that the rounded frame drawn on the last row
// and column is inside it.
int CCoolButton::SetRegion(int width, int height, bool redraw) {
    const int former = ellipse_.cx;
    if (!IsWindow()) return former;
    ellipse_ = {width, height == -1 ? width : height};
    CRect rect = GetClientRect();
    if (Has(kRounded) && ellipse_ != CSize{}) {
        rect.right += 1;
        rect.bottom += 1;
        SetWindowRgn(CRgn::RoundRect(rect, ellipse_), redraw);
    } else {
        SetWindowRgn(std::nullopt, redraw);  // the whole rectangle
    }
    return former;
}

CCoolButton::Colors CCoolButton::DefaultColors() {
    constexpr SystemColor kDefaults[kColorCount] = {
        COLOR_BTNTEXT,   COLOR_HIGHLIGHT,  COLOR_BTNTEXT,      COLOR_HIGHLIGHT,    COLOR_BTNFACE,
        COLOR_BTNFACE,   COLOR_BTNFACE,    COLOR_BTNFACE,      COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT,
        COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE};
    Colors colors;
    std::ranges::transform(kDefaults, colors.begin(), SystemColorEntry);
    return colors;
}

COLORREF CCoolButton::SetColor(int index, COLORREF color) {
    if (index < 0 || index >= kColorCount) return CLR_NONE;
    const COLORREF former = std::exchange(colors_[index], color);
    Redraw();
    return former;
}

void CCoolButton::SetColors(const COLORREF* colors, bool full) {
    if (!colors) {
        colors_ = DefaultColors();
    } else if (full) {
        std::copy_n(colors, kColorCount, colors_.begin());
    } else {
        const auto [face, light, shadow, text] = std::array{colors[0], colors[1], colors[2], colors[3]};
        colors_ = {text, text, text, text, face, face, face, face, light, light, shadow, shadow, light, face};
    }
    Redraw();
}

void CCoolButton::SetColors(COLORREF face, COLORREF light, COLORREF shadow, COLORREF text) {
    const COLORREF four[] = {face, light, shadow, text};
    SetColors(four, false);
}

bool CCoolButton::HasSystemColors() const {
    return std::ranges::any_of(colors_, [](COLORREF entry) { return (entry & kSystemColorMarker) != 0; });
}

bool CCoolButton::ResetSystemColors() {
    const bool had = HasSystemColors();
    SetColors(nullptr);
    return had;
}

void CCoolButton::SetFont(const CFont& font, bool redraw, bool) {
    CWnd::SetFont(font);
    if (redraw && IsWindow()) Redraw();
}

UINT CCoolButton::ModifyFontStyle(UINT remove, UINT add) {
    if (!IsWindow()) return 0;
    CFont font = GetFont();
    const UINT former = (font.bold ? UINT{kBold} : 0) | (font.italic ? UINT{kItalic} : 0) |
                        (font.underline ? UINT{kUnderline} : 0) | (font.strikeOut ? UINT{kStrikeOut} : 0);
    const UINT bits = (former & ~remove) | add;
    font.bold = bits & kBold;
    font.italic = bits & kItalic;
    font.underline = bits & kUnderline;
    font.strikeOut = bits & kStrikeOut;
    SetFont(font, true, true);
    return former;
}

int CCoolButton::SetFontHeight(int height) {
    if (!IsWindow()) return -1;
    CFont font = GetFont();
    const int former = std::exchange(font.height, height);
    SetFont(font, true, true);
    return former;
}

const os::ModuleInfo* CCoolButton::SetResourceModule(const os::ModuleInfo* module) {
    return std::exchange(resourceModule_, module ? module : &GetResourceModule());
}

bool CCoolButton::EnableTooltip(bool enable) {
    const bool former = Has(kTooltip);
    coolStyle_ = enable ? coolStyle_ | kTooltip : coolStyle_ & ~kTooltip;
    SetToolTip(enable ? tooltip_ : std::wstring());
    return former;
}

void CCoolButton::SetTooltipText(std::wstring_view text, bool enable) {
    if (enable) EnableTooltip(true);
    tooltip_ = StripAmpersands(text);
    if (Has(kTooltip)) SetToolTip(tooltip_);
}

void CCoolButton::SetTooltipText(const wchar_t* text, bool enable) {
    if (enable) EnableTooltip(true);
    if (text) SetTooltipText(std::wstring_view(text), false);
}

void CCoolButton::SetTooltipText(int stringId, bool enable) {
    SetTooltipText(LoadStringResource(stringId), enable);
}

int CCoolButton::GetTooltipText(wchar_t* buffer, int length) const {
    const int size = static_cast<int>(tooltip_.size());
    if (!buffer) return size + 1;
    if (length <= 0) return 0;
    const int copied = std::min(size, length - 1);
    std::copy_n(tooltip_.data(), copied, buffer);
    buffer[copied] = L'\0';
    return copied + 1;
}

std::wstring CCoolButton::GetToolTipAt(CPoint point) const {
    return Has(kTooltip) ? tooltip_ : CButton::GetToolTipAt(point);
}
