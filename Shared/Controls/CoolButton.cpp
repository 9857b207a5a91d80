// The button's settings, and what the mouse and the keyboard do to it.
#include "Shared/Controls/CoolButton.h"

#include <algorithm>
#include <utility>

#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/Region.h"
#include "Platform/Windows/PictureResources.h"

namespace {

constexpr int kAnimationTimer = 2;

}  // namespace

void CCoolButton::PreSubclassWindow() {
    if (GetExStyle() & WS_EX_STATICEDGE) coolStyle_ |= kStaticEdge;
    if (GetExStyle() & WS_EX_DLGMODALFRAME) coolStyle_ |= kModalFrame;
    ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME, 0);
    if (Has(kStatic)) EnableWindow(false);
    if (GetParent()) SetFont(GetParent()->GetFont());
    UpdateAnimation();
}

UINT CCoolButton::ModifyCoolStyle(UINT remove, UINT add, bool removeWins) {
    const UINT former = std::exchange(coolStyle_, ChangeStyleBits(coolStyle_, remove, add, removeWins));
    if ((former ^ coolStyle_) & kStatic) EnableWindow(!Has(kStatic));
    UpdateAnimation();
    Redraw();
    return former;
}

bool CCoolButton::SetFlat(bool flat) {
    const bool former = HasStyle(BS_FLAT);
    ModifyStyle(BS_FLAT, flat ? BS_FLAT : UINT{});
    Redraw();
    return former;
}

UINT CCoolButton::SetRoundRegion(CSize ellipse) {
    ellipse_ = ellipse;
    return ModifyCoolStyle(0, kRounded);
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

void CCoolButton::SetColors(const Colors& colors) {
    colors_ = colors;
    Redraw();
}

void CCoolButton::SetColors(COLORREF face, COLORREF light, COLORREF shadow, COLORREF text) {
    SetColors({text, text, text, text, face, face, face, face, light, light, shadow, shadow, light, face});
}

bool CCoolButton::HasSystemColors() const {
    return std::ranges::any_of(colors_, [](COLORREF entry) { return (entry & kSystemColorMarker) != 0; });
}

void CCoolButton::LoadBitmap(int pictureId, ImageSet set, int imageWidth) {
    SetBitmap(LoadPicture(pictureId), set, imageWidth);
}

void CCoolButton::SetBitmap(const CBitmap& strip, ImageSet set, int imageWidth) {
    if (strip.IsEmpty() || imageWidth < 0) return;
    SetImageList(CImageList(strip, imageWidth > 0 ? imageWidth : strip.Width()), set);
}

void CCoolButton::SetImageList(CImageList images, ImageSet set) {
    if (images.GetImageCount() > 0) imageSize_ = images.GetImageSize();
    images_[set] = std::move(images);
    imageIndex_ = 0;
    Redraw();
}

int CCoolButton::SetImageIndex(int index) {
    const auto hasImage = [index](const CImageList& set) { return !set.GetImage(index).IsEmpty(); };
    if (std::ranges::none_of(images_, hasImage)) return -1;
    const int former = std::exchange(imageIndex_, index);
    Redraw();
    return former;
}

int CCoolButton::SetAnimationPeriod(int milliseconds) {
    if (animating_) SetTimer(kAnimationTimer, milliseconds);
    return std::exchange(animationPeriod_, milliseconds);
}

void CCoolButton::UpdateAnimation() {
    const bool wanted = IsWindow() && Has(kAnimated) && !pressed_ && (hot_ || Has(kAnimateAlways));
    if (std::exchange(animating_, wanted) == wanted) return;
    animationFrame_ = 0;
    wanted ? SetTimer(kAnimationTimer, animationPeriod_) : KillTimer(kAnimationTimer);
}

void CCoolButton::OnTimer(int) {
    if (++animationFrame_ >= images_[kHotImages].GetImageCount()) animationFrame_ = 0;
    Invalidate();
}

void CCoolButton::SetTooltipText(std::wstring_view text, bool enable) {
    tooltip_ = StripAmpersands(text);
    if (enable) EnableTooltip(true);
}

std::wstring CCoolButton::GetToolTipAt(CPoint point) const {
    return Has(kTooltip) ? tooltip_ : CButton::GetToolTipAt(point);
}

void CCoolButton::SetCheck(int state) {
    if (state != BST_UNCHECKED) {
        for (CButton* radio : GetRadioGroup()) radio->SetCheck(BST_UNCHECKED);
    }
    CButton::SetCheck(state != BST_UNCHECKED);
}

void CCoolButton::UserClick() {
    if (!IsWindowEnabled()) return;
    if (IsRadio()) {
        SetCheck(BST_CHECKED);
    } else {
        const bool threeStates = GetButtonType() == BS_3STATE || GetButtonType() == BS_AUTO3STATE;
        CButton::SetCheck((GetCheck() + 1) % (threeStates ? 3 : 2));
    }
    NotifyParent(BN_CLICKED);
}

bool CCoolButton::Report(Notification code) {
    const HWND handle = GetSafeHwnd();
    if (HasStyle(BS_NOTIFY)) NotifyParent(code);
    return static_cast<bool>(handle);
}

void CCoolButton::Redraw() {
    if (!HasStyle(BS_NOTIFY)) return Invalidate();
    const HWND handle = GetSafeHwnd();
    if (!Report(kRedrawing)) return;
    NMHDR record;
    const bool suppressed = NotifyParent(kBeforeInvalidate, record) != 0;
    if (!handle) return;
    if (!suppressed) Invalidate();
    NotifyParent(kAfterInvalidate, record);
}

bool CCoolButton::HitTest(CPoint point) const {
    return IsRounded() ? CRgn::RoundRect(GetClientRect(), ellipse_).PtInRegion(point) : GetClientRect().PtInRect(point);
}

void CCoolButton::SetMouseState(bool hot, bool pressed) {
    if (hot == hot_ && pressed == pressed_) return;
    hot_ = hot;
    pressed_ = pressed;
    UpdateAnimation();
    Redraw();
}

void CCoolButton::LetGo() {
    if (HasCapture()) ReleaseCapture();
    SetMouseState(false, false);
    Redraw();
}

void CCoolButton::TakeFocusOrActivate() {
    if (HasFocus()) return;
    if (HasStyle(WS_TABSTOP)) return SetFocus();
    CWnd* main = Has(kActivatesMainWindow) ? GetMainWindow() : nullptr;
    if (main && AcceptsInput(*main)) SetActiveWindow(*main);
}

void CCoolButton::OnCaptureChanged() {
    SetMouseState(false, false);
    Report(kCaptureChanged);
}

void CCoolButton::OnEnable(bool enable) {
    LetGo();
    if (!enable) Report(kDisabled);
}

void CCoolButton::OnSetFocus(CWnd*) {
    Redraw();
    Report(kFocused);
}

void CCoolButton::OnKillFocus(CWnd*) {
    LetGo();
    Report(kUnfocused);
}

void CCoolButton::OnKeyDown(UINT key) {
    if (key != VK_SPACE) return CButton::OnKeyDown(key);
    LetGo();
    SetMouseState(true, true);
}

void CCoolButton::OnKeyUp(UINT key) {
    if (key != VK_SPACE || !pressed_) return;
    LetGo();
    UserClick();
}

void CCoolButton::OnMouseMove(UINT, CPoint point) {
    const bool wasHot = hot_;
    SetMouseState(HitTest(point), pressed_);
    if (hot_ != wasHot) Report(kHovered);
}

void CCoolButton::OnLButtonDown(UINT, CPoint point) {
    if (!HitTest(point)) return;
    const HWND handle = GetSafeHwnd();
    TakeFocusOrActivate();
    if (!handle) return;
    if (!HasCapture()) {
        SetCapture();
        if (!Report(kCaptureChanged)) return;
    }
    SetMouseState(true, true);
    if (handle) Report(kPressed);
}

void CCoolButton::OnLButtonDblClk(UINT flags, CPoint point) {
    const HWND handle = GetSafeHwnd();
    OnLButtonDown(flags, point);
    if (handle && pressed_) Report(kDoubleClicked);
}

// The click comes last: its handler may open a dialog or destroy the button.
void CCoolButton::OnLButtonUp(UINT, CPoint point) {
    const bool inside = HitTest(point);
    const bool clicked = pressed_ && inside;
    const HWND handle = GetSafeHwnd();
    LetGo();
    if (handle && Report(kReleased) && clicked) UserClick();
}
