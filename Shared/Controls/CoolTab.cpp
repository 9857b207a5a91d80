// The tab control's list of tabs, its pages and its looks.
#include "Shared/Controls/CoolTab.h"

#include <algorithm>
#include <utility>

#include "Platform/Windows/Graphics/Font.h"

namespace {

constexpr int kSlideTimer = 2;
constexpr int kSlidePeriod = 50;
constexpr int kSlideStrip = 25;

constexpr std::array kStandardPens{COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_BTNSHADOW, COLOR_3DDKSHADOW};

CWnd* FirstTabStop(const CWnd& page) {
    for (CWnd* control : page.GetChildren()) {
        if (control->HasStyle(WS_TABSTOP) && control->IsWindowEnabled() && control->IsWindowVisible()) return control;
    }
    return nullptr;
}

}  // namespace

CCoolTab::CCoolTab() {
    labelEdit_.EnableCoolLook(false);
    OnFocusLost(kLabelEditId, [this] { EndEditTab(true); });
    OnChange(kLabelEditId, [this] { SetTabText(editing_, labelEdit_.GetWindowText()); });
}

void CCoolTab::PreSubclassWindow() {
    if (GetParent()) SetFont(GetParent()->GetFont());
    OnSetFont();
}

// The pages end with the dialog, and the object may serve its next run.
void CCoolTab::OnDestroy() {
    tabs_.clear();
    current_ = hot_ = editing_ = -1;
    firstVisible_ = 0;
}

void CCoolTab::AddTab(std::wstring_view text, LPARAM id, CWnd* page) {
    AddTabItem({.id = id, .page = page ? page->GetSafeHwnd() : HWND(), .text = std::wstring(text)});
}

bool CCoolTab::InsertTabItem(int index, _tsheetstruct tab) {
    if (index < 0 || index > GetItemCount()) return false;
    EndEditTab(true);
    if (tab.Has(_tsheetstruct::kFixedWidth)) tab.width += ShapeAllowance();
    tabs_.emplace(tabs_.begin() + index);
    if (current_ >= index) ++current_;
    hot_ = -1;
    SetTabItem(index, std::move(tab));
    if (GetItemCount() == 1) SetCurSel(0);
    return true;
}

bool CCoolTab::SetTabItem(int index, _tsheetstruct tab) {
    if (!IsIndex(index)) return false;
    if (tab.page != tabs_[index].page) AdoptPage(tab.page.Get());
    if (std::ssize(tab.text) > kMaxTextLength) tab.text.resize(kMaxTextLength);
    tabs_[index] = std::move(tab);
    RecalcLayout();
    return true;
}

void CCoolTab::SetTabText(int index, std::wstring_view text) {
    _tsheetstruct tab = GetTabItem(index);
    tab.text = text;
    SetTabItem(index, std::move(tab));
}

void CCoolTab::SetTabTooltip(int index, std::wstring_view text) {
    if (IsIndex(index)) tabs_[index].tooltip = text;
}

bool CCoolTab::DeleteTab(int index) {
    EndEditTab(true);
    if (!IsIndex(index)) return false;
    const bool wasCurrent = index == current_;
    if (CWnd* page = PageOf(index)) page->ShowWindow(SW_HIDE);
    tabs_.erase(tabs_.begin() + index);
    hot_ = -1;
    if (firstVisible_ > index || firstVisible_ == GetItemCount()) firstVisible_ = std::max(firstVisible_ - 1, 0);
    if (current_ > index) --current_;
    if (wasCurrent) current_ = -1;
    RecalcLayout();
    if (wasCurrent) {
        const int next = NextEnabledTab(index - 1, 1);
        SetCurSel(next >= 0 ? next : NextEnabledTab(index, -1));
    }
    return true;
}

void CCoolTab::DeleteAllTabs() {
    EndEditTab(true);
    tabs_.clear();
    current_ = hot_ = -1;
    firstVisible_ = 0;
    RecalcLayout();
}

bool CCoolTab::EnableTab(int index, bool enable) {
    const bool wasEnabled = IsTabEnabled(index);
    if (IsIndex(index) && wasEnabled != enable) tabs_[index].flags ^= _tsheetstruct::kDisabled;
    Invalidate();
    return wasEnabled;
}

int CCoolTab::FindTab(LPARAM id) const {
    const auto found = std::ranges::find(tabs_, id, &_tsheetstruct::id);
    return found == tabs_.end() ? -1 : static_cast<int>(found - tabs_.begin());
}

int CCoolTab::NextEnabledTab(int from, int step) const {
    for (int index = from + step; IsIndex(index); index += step) {
        if (IsTabEnabled(index)) return index;
    }
    return -1;
}

int CCoolTab::SetCurSel(int index) {
    const int previous = current_;
    EndEditTab(true);
    if (!IsTabEnabled(index)) return previous;
    if (CWnd* page = PageOf(previous); page && previous != index) page->ShowWindow(SW_HIDE);
    current_ = index;
    EnsureVisible(index);
    ShowCurrentPage(previous);
    return previous;
}

CRect CCoolTab::PagePlace() const {
    return AdjustRect(false, GetRectInParent());
}

void CCoolTab::AdoptPage(CWnd* page) {
    if (!page || !GetParent()) return;
    page->ShowWindow(SW_HIDE);
    page->EnableWindow();
    page->SetParent(*GetParent());
    page->PlaceAfter(*this);
}

void CCoolTab::PlacePages() {
    KillTimer(kSlideTimer);
    for (const _tsheetstruct& tab : tabs_) {
        if (CWnd* page = tab.page.Get()) page->MoveWindow(PagePlace());
    }
}

void CCoolTab::ShowCurrentPage(int previous) {
    CWnd* page = PageOf(current_);
    if (!page) return;
    PlacePages();
    if (Has(kSlidePages) && previous != current_) AnimatePageSwitch(*page, current_ < previous);
    page->ShowWindow(SW_SHOW);
    if (CWnd* control = FirstTabStop(*page); control && !HasFocus()) control->SetFocus();
}

void CCoolTab::AnimatePageSwitch(CWnd& page, bool fromStart) {
    CRect strip = PagePlace();
    slideStep_ = std::max(Along(strip.Size()) / 3, kSlideStrip);
    int& start = IsHorizontal() ? strip.left : strip.top;
    int& end = IsHorizontal() ? strip.right : strip.bottom;
    if (fromStart) {
        end = start + kSlideStrip;
    } else {
        start = end - kSlideStrip;
    }
    page.MoveWindow(strip);
    SetTimer(kSlideTimer, kSlidePeriod);
}

void CCoolTab::OnTimer(int id) {
    CWnd* page = PageOf(current_);
    if (!page || page->GetRectInParent() == PagePlace()) return KillTimer(id);
    CRect grown = page->GetRectInParent();
    grown.InflateRect(slideStep_, slideStep_);
    slideStep_ = std::max(slideStep_ - kSlideStrip, kSlideStrip);
    page->MoveWindow(grown & PagePlace());
}

CCoolTab::Colors CCoolTab::DefaultColors() {
    Colors colors;
    colors.fill(SystemColorEntry(COLOR_BTNFACE));
    std::fill_n(colors.begin() + kTextColors, int{kStateCount}, SystemColorEntry(COLOR_BTNTEXT));
    for (int i = kTabPens; i < kBackground; ++i) colors[i] = SystemColorEntry(kStandardPens[i % kPenCount]);
    std::ranges::transform(kStandardPens, colors.begin() + kFramePens, SystemColorEntry);
    return colors;
}

COLORREF CCoolTab::SetColor(int index, COLORREF color) {
    if (index < 0 || index >= kColorCount) return 0;
    Invalidate();
    return std::exchange(colors_[index], color);
}

void CCoolTab::SetColors(const Colors& colors) {
    colors_ = colors;
    Invalidate();
}

UINT CCoolTab::ModifyCoolStyle(UINT remove, UINT add, bool removeWins) {
    const UINT former = std::exchange(coolStyle_, ChangeStyleBits(coolStyle_, remove, add, removeWins));
    if ((former & kSideMask) != Side()) {
        spin_.DestroyWindow();
        RecalcTabHeight();
    }
    RecalcLayout();
    return former;
}

void CCoolTab::ApplyLook(UINT styleBits, int height, const std::array<SystemColor, kPenCount>& pens) {
    for (int i = kTabPens; i < kBackground; ++i) colors_[i] = SystemColorEntry(pens[i % kPenCount]);
    colors_[kTextColors + kHot] = colors_[kTextColors + kSelectedHot] = SystemColorEntry(COLOR_BTNTEXT);
    coolStyle_ |= styleBits;
    SetTabHeight(height);
}

void CCoolTab::ApplyStandardStyle() {
    coolStyle_ &= ~(kNoFrame | kTabSideEdge | kBoldCurrent | kOverlap | kSlantBoth);
    ApplyLook(0, 20, kStandardPens);
}

void CCoolTab::ApplyDialogStyle() {
    colors_[kFramePens + kInnerDark] = SystemColorEntry(COLOR_BTNFACE);
    ApplyLook(kNoFrame | kTabSideEdge | kBoldCurrent | kOverlap | kSlantBoth, 18,
              {COLOR_BTNTEXT, COLOR_BTNFACE, COLOR_BTNFACE, COLOR_3DDKSHADOW});
}

void CCoolTab::ApplyTrapezoidStyle() {
    ApplyLook(kNoFrame | kTabSideEdge | kOverlap | kSlantBoth, 20, kStandardPens);
}

void CCoolTab::ApplyFlatStyle() {
    const COLORREF face = colors_[kFaceColors];
    colors_[kTabPens + kOuterDark] = colors_[kTabPens + kInnerDark];
    colors_[kTabPens + kInnerLight] = colors_[kTabPens + kInnerDark] = face;
    for (const int state : {kHot, kSelected, kSelectedHot}) {
        colors_[kTabPens + state * kPenCount + kInnerLight] = SystemColorEntry(COLOR_3DLIGHT);
        colors_[kTabPens + state * kPenCount + kInnerDark] = SystemColorEntry(COLOR_BTNSHADOW);
    }
    colors_[kTextColors + kHot] = colors_[kTextColors + kSelectedHot] = SystemColorEntry(COLOR_HIGHLIGHT);
    colors_[kFramePens + kOuterDark] = SystemColorEntry(COLOR_BTNSHADOW);
    colors_[kFramePens + kInnerLight] = colors_[kFramePens + kInnerDark] = face;
    Invalidate();
}

int CCoolTab::SetTabPadding(int padding) {
    const int former = std::exchange(padding_, padding);
    RecalcLayout();
    EnsureVisible(current_);
    return former;
}

int CCoolTab::SetSlant(int slant) {
    Invalidate();
    return std::exchange(slant_, slant);
}

int CCoolTab::SetTabHeight(int height) {
    const int former = tabHeight_;
    if (!Has(kLockHeight)) tabHeight_ = height;
    RecalcLayout();
    return former;
}

void CCoolTab::SetImageList(CImageList images, ImageKind kind) {
    images_[kind] = std::move(images);
    SetTabHeight(std::max(tabHeight_, NeededTabHeight()));
}

CSize CCoolTab::GetImageSize() const {
    for (const CImageList& list : images_) {
        if (list.GetImageCount() > 0) return list.GetImageSize();
    }
    return {};
}
