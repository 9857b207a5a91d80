#include "Shared/Controls/CoolEdit.h"

#include <utility>

#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/ControlDrawing.h"

namespace {

enum Edge { kOuterBottomRight, kInnerBottomRight, kOuterTopLeft, kInnerTopLeft };

constexpr COLORREF kFace = SystemColorEntry(COLOR_BTNFACE);
constexpr COLORREF kWindow = SystemColorEntry(COLOR_WINDOW);
constexpr COLORREF kHighlight = SystemColorEntry(COLOR_BTNHIGHLIGHT);
constexpr COLORREF kLight = SystemColorEntry(COLOR_3DLIGHT);
constexpr COLORREF kShadow = SystemColorEntry(COLOR_BTNSHADOW);
constexpr COLORREF kDark = SystemColorEntry(COLOR_3DDKSHADOW);

}  // namespace

CCoolEdit::CCoolEdit() {
    SetDefaultLook();
}

COLORREF CCoolEdit::GetColor(int index) const {
    return index >= 0 && index < kColorCount ? colors_[index] : CLR_NONE;
}

COLORREF CCoolEdit::SetColor(int index, COLORREF color) {
    if (index < 0 || index >= kColorCount) return CLR_NONE;
    RedrawBorder();
    return std::exchange(colors_[index], color);
}

CCoolEdit::Colors CCoolEdit::StandardColors() {
    return {kFace, kWindow, kHighlight, kLight, kShadow, kDark, kHighlight, kLight, kShadow, kDark};
}

void CCoolEdit::SetColors(const Colors& colors) {
    colors_ = colors;
    RedrawBorder();
}

UINT CCoolEdit::ModifyCoolStyle(UINT remove, UINT add, bool removeWins) {
    const UINT former = std::exchange(coolStyle_, ChangeStyleBits(coolStyle_, remove, add, removeWins));
    if (coolStyle_ != former) RedrawBorder();
    return former;
}

bool CCoolEdit::EnableCoolLook(bool enable) {
    const bool wasActive = PaintsItself();
    ModifyCoolStyle(kCoolLook, enable ? kCoolLook : UINT{});
    return wasActive;
}

UINT CCoolEdit::SetStandardLook() {
    SetColors();
    return ModifyCoolStyle(kInnerEdge | kAlwaysHot, 0, true);
}

// The standard table with the idle edges and the active inner ones plain.
UINT CCoolEdit::SetDefaultLook() {
    Colors colors = StandardColors();
    colors[4] = colors[2] = colors[9] = colors[7] = kFace;
    colors[5] = colors[3] = kShadow;
    SetColors(colors);
    return ModifyCoolStyle(0, kInnerEdge | kAlwaysHot, true);
}

// The caret is one border wide while inserting and two while overwriting, and shown only with the focus.
bool CCoolEdit::SetInsertMode(bool insert) {
    const bool former = std::exchange(insertMode_, insert);
    if (HasFocus()) SetCaretWidth(GetSystemMetrics(SM_CXBORDER) * (insert ? 1 : 2));
    return former;
}

// The platform draws the edit's own border again at the same request when the look is off.
void CCoolEdit::RedrawBorder() {
    if (IsWindow()) Invalidate();
}

bool CCoolEdit::PaintsItself() const {
    return Has(kCoolLook) && (GetExStyle() & WS_EX_CLIENTEDGE) != 0;
}

void CCoolEdit::DrawBorder(CDC& dc, CRect rect) {
    const auto color = [this](int index) { return ResolveColor(colors_[index]); };
    const bool active = hot_ || HasFocus();
    const bool lit = active || Has(kAlwaysHot);
    const bool sunken = lit && !Has(kFlat);
    const int edges = active ? kActiveEdges : kIdleEdges;

    if (sunken) {
        dc.Draw3dRect(rect, color(edges + kOuterTopLeft), color(edges + kOuterBottomRight));
    } else if (Has(kParentOuterRing) && GetParent()) {
        dc.FrameRect(rect, GetParent()->GetWindowBackColor().value_or(GetSysColor(COLOR_BTNFACE)));
    } else {
        dc.FrameRect(rect, color(kPlainRing));
    }

    rect.DeflateRect(1, 1);
    if (!IsWindowEnabled()) {
        dc.FrameRect(rect, color(kDisabledRing));
    } else if (sunken && Has(kInnerEdge)) {
        dc.Draw3dRect(rect, color(edges + kInnerTopLeft), color(edges + kInnerBottomRight));
    } else if (Has(kFlat)) {
        dc.FrameRect(rect, color(edges + (lit ? kInnerTopLeft : kOuterTopLeft)));
    } else {
        dc.FrameRect(rect, color(kPlainRing));
    }
}

void CCoolEdit::SetHot(bool hot) {
    if (std::exchange(hot_, hot) != hot) RedrawBorder();
}

void CCoolEdit::OnMouseMove(UINT, CPoint point) {
    SetHot(GetClientRect().PtInRect(point));
}

void CCoolEdit::OnKeyDown(UINT key) {
    const bool alone = !IsKeyDown(VK_MENU) && !IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_SHIFT);
    if (key == VK_INSERT && alone && Has(kOverwriteKey)) SetInsertMode(!insertMode_);
    CEdit::OnKeyDown(key);
}

void CCoolEdit::OnChar(wchar_t character) {
    const TextSelection selection = GetSel();
    const bool beforeCharacter = selection.start == selection.end && selection.end < std::ssize(GetWindowText());
    if (Has(kOverwriteKey) && !insertMode_ && character >= L' ' && beforeCharacter) {
        SetSel(selection.end, selection.end + 1);
    }
    CEdit::OnChar(character);
}

void CCoolEdit::OnSetFocus(CWnd* previous) {
    SetInsertMode(insertMode_);
    RedrawBorder();
    CEdit::OnSetFocus(previous);
}

void CCoolEdit::OnKillFocus(CWnd* next) {
    SetCaretWidth(0);
    RedrawBorder();
    CEdit::OnKillFocus(next);
}
