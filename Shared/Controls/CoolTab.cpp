// The tab control's list of tabs, its pages, its looks and what it tells its parent.
#include "Shared/Controls/CoolTab.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "Platform/Os/Text.h"
#include "Platform/Windows/Graphics/Font.h"

namespace {

constexpr int kSlideTimer = 2;
constexpr int kSlidePeriod = 50;
// Both the width of the strip a sliding page starts from and the smallest step it grows by.
constexpr int kSlideStrip = 25;
// Posted when the control gets its window, so that it takes its parent's font once the parent has one.
constexpr UINT kTakeParentFont = 0x10400;

// In the order of the pens within a group. The loops that repeat the four by `i % kPenCount` start
// a group with the first one as long as kTabPens is a multiple of kPenCount.
constexpr std::array kStandardPens{COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_BTNSHADOW, COLOR_3DDKSHADOW};

// A window counts as visible only if its parents are too, so the page must be shown before this is
// asked.
CWnd* FirstTabStop(const CWnd& page) {
    for (CWnd* control : page.GetChildren()) {
        if (control->HasStyle(WS_TABSTOP) && control->IsWindowEnabled() && control->IsWindowVisible()) return control;
    }
    return nullptr;
}

}  // namespace

void _tsheetstruct::SetText(std::wstring_view value) {
    // Longer text is cut to leave room for the closing zero.
    const size_t length = std::min(value.size(), size_t{kTextSize - 1});
    std::copy_n(value.begin(), length, text);
    text[length] = 0;
}

CCoolTab::CCoolTab() {
    labelEdit_.EnableCoolLook(false);
    OnClick(IDOK, [this] { EndEditTab(true); });
    OnClick(IDCANCEL, [this] { EndEditTab(false); });
    // Losing the focus takes the same route as IDOK, so the edited label is kept.
    OnFocusLost(kLabelEditId, [this] { SendCommand(IDOK); });
    // The tab takes the text over at each change and the layout is worked out again while the user
    // types.
    OnChange(kLabelEditId, [this] { SetText(editing_, labelEdit_.GetWindowText()); });
}

bool CCoolTab::Create(UINT style, const CRect& rect, CWnd* parent, int id) {
    // Pages are siblings of this control and the spin buttons its children; the clip styles keep
    // its painting off both.
    return CWnd::Create(style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent, id);
}

bool CCoolTab::SubclassTabCtrl(CWnd& tabs, UINT style) {
    if (IsWindow() || !EqualsNoCase(tabs.GetWindowClass(), CTabCtrl::kClassName) || !SubclassWindow(tabs)) return false;
    // From here on the stock control hears only what is passed on to it.
    struct StockItem {
        std::wstring text;
        int image = -1;
        LPARAM data = 0;
    };
    std::vector<StockItem> items;
    // The old items are asked for through DefWindowProc because an ordinary message would come to
    // OnTabMessage of this object, whose own list is still empty.
    const auto count = static_cast<int>(DefWindowProc(TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        wchar_t text[256] = {};
        TCITEMW item{.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, .pszText = text, .cchTextMax = 256};
        DefWindowProc(TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
        items.push_back({text, item.iImage, item.lParam});
    }
    // Has to be read before the items are deleted, since the stock control then has no selection
    // left.
    const auto current = static_cast<int>(DefWindowProc(TCM_GETCURSEL, 0, 0));
    DefWindowProc(TCM_DELETEALLITEMS, 0, 0);

    CreateChildControls();
    for (int index = 0; index < count; ++index) {
        _tsheetstruct tab{.id = UINT(index), .image = items[index].image, .data = std::uint32_t(items[index].data)};
        tab.SetText(items[index].text);
        AddTabItem(&tab, false);
    }
    RecalcLayout();
    // ApplyStandardStyle clears the frame, edge, bold, overlap and slant bits again, so those do
    // not survive from `style`; a different look is to be applied after this call.
    coolStyle_ |= style;
    ApplyStandardStyle();
    // Comes last because adding the first tab has already made tab 0 current.
    SetCurSel(current);
    return true;
}

void CCoolTab::PreSubclassWindow() {
    PostMessage(kTakeParentFont);
}

LRESULT CCoolTab::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kTakeParentFont) {
        if (const CWnd* parent = GetParent()) SetFont(parent->GetFont());
        return 0;
    }
    if (message < TCM_FIRST || message > TCM_LAST) return CWnd::WindowProc(message, wParam, lParam);
    // An empty answer means that the message was not handled here and goes on to the stock
    // procedure; an answer of 0 is a real answer and stops it.
    const std::optional<LRESULT> answer = OnTabMessage(message, wParam, lParam);
    return answer ? *answer : DefWindowProc(message, wParam, lParam);
}

// May be called again and again: a control that already has its window is left alone, and without
// a window of its own the tab control creates nothing. The spin buttons start hidden and without a
// size.
void CCoolTab::CreateChildControls() {
    if (!IsWindow()) return;
    if (!tooltip_.IsWindow() && tooltip_.Create(*this, TTS_ALWAYSTIP | TTS_NOPREFIX)) tooltip_.Activate(true);
    if (!verticalSpin_.IsWindow()) verticalSpin_.Create(WS_CHILD, {}, this, kSpinId);
    if (!horizontalSpin_.IsWindow()) horizontalSpin_.Create(WS_CHILD | UDS_HORZ, {}, this, kSpinId);
}

// The pages end with the dialog, and the object may serve its next run.
void CCoolTab::OnDestroy() {
    KillTimer(kSlideTimer);
    tabs_.clear();
    // With no current tab, InsertTabItem selects the first tab that the next run adds.
    current_ = hot_ = editing_ = -1;
    firstVisible_ = 0;
}

// Sends the parent one block, the header with the payload right behind it, and copies the payload
// back, so that the parent can answer by changing it. The payload must therefore be plain bytes,
// and the receiver must expect it at offset sizeof(NMHDR). The result is 0 without a parent and 1
// without memory for the block.
LRESULT CCoolTab::SendNotify(int code, void* payload, std::size_t size) {
    CWnd* parent = GetParent();
    if (!parent) return 0;
    const std::unique_ptr<std::byte[]> record(new (std::nothrow) std::byte[sizeof(NMHDR) + size]);
    if (!record) return 1;
    auto* header = new (record.get()) NMHDR{GetSafeHwnd(), GetDlgCtrlID(), code};
    if (size > 0) std::memcpy(record.get() + sizeof(NMHDR), payload, size);
    const LRESULT answer =
        parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(header->idFrom), reinterpret_cast<LPARAM>(header));
    if (size > 0) std::memcpy(payload, record.get() + sizeof(NMHDR), size);
    return answer;
}

void CCoolTab::Report(int code) {
    SendNotify(code, nullptr, 0);
}

bool CCoolTab::AddTab(std::wstring_view text, UINT id, CWnd* page, bool redraw) {
    _tsheetstruct tab{.id = id};
    tab.SetText(text);
    // A page without a window is ignored and the tab is added without one. InsertTabItem adopts
    // the page once more, after the layout has taken in the new tab.
    if (page && page->IsWindow()) {
        AdoptPage(page);
        tab.page = page->GetSafeHwnd();
        tab.flags |= _tsheetstruct::kHasPage;
    }
    return AddTabItem(&tab, redraw);
}

bool CCoolTab::AddTabView(std::wstring_view text, const CRuntimeClass* viewClass, bool redraw) {
    if (!viewClass || !viewClass->isWindow || !IsWindow()) return false;
    std::unique_ptr<CCmdTarget> object = viewClass->CreateObject();
    // The cast comes before the release, so an object that is no window is still freed by
    // `object`. After the release, CreateOwned has the ownership and `view` merely refers to the
    // window.
    auto* view = dynamic_cast<CWnd*>(object.get());
    if (!view) return false;
    object.release();
    if (!CWnd::CreateOwned(std::unique_ptr<CWnd>(view), WS_CHILD | WS_VISIBLE, {}, this)) return false;
    return AddTab(text, UINT(-1), view, redraw);
}

bool CCoolTab::AddTabItem(const _tsheetstruct* tab, bool redraw) {
    return InsertTabItem(GetItemCount(), tab, redraw);
}

bool CCoolTab::InsertTabItem(int index, const _tsheetstruct* tab, bool redraw) {
    // An index equal to the count is allowed and appends.
    if (!tab || index < 0 || index > GetItemCount()) return false;
    _tsheetstruct added = *tab;
    added.text[kMaxTextLength] = 0;
    added.width = MeasureTab(added, true);
    tabs_.insert(tabs_.begin() + index, added);
    // These indices go on naming the same tab: with tab 2 current, an insertion at 1 makes it 3.
    // An index of -1 stays, as `index` is not negative.
    for (int* shifted : {&current_, &hot_, &editing_}) {
        if (*shifted >= index) ++*shifted;
    }
    RecalcLayout(false);
    if (added.Has(_tsheetstruct::kHasPage)) AdoptPage(added.page.Get());
    CreateChildControls();
    tooltip_.AddTool(added.tooltip ? added.tooltip : L"", GetTabRect(index), added.id);
    // The tooltip control has the text from here on, and GetTabTooltip asks it there; the caller's
    // pointer is not kept.
    tabs_[index].tooltip = nullptr;
    if (GetItemCount() == 1 && current_ < 0) SetCurSel(0);
    if (redraw) Invalidate();
    return true;
}

bool CCoolTab::GetTabItem(int index, _tsheetstruct* tab) const {
    if (!tab) return false;
    if (!IsIndex(index)) {
        // A caller that ignores the result finds zeroes, such as an empty text, instead of
        // leftovers.
        std::memset(static_cast<void*>(tab), 0, sizeof *tab);
        return false;
    }
    *tab = tabs_[index];
    return true;
}

bool CCoolTab::SetTabItem(int index, const _tsheetstruct* tab, bool redraw) {
    if (!tab || !IsIndex(index)) return false;
    const HWND formerPage = tabs_[index].page;
    tabs_[index] = *tab;
    tabs_[index].text[kMaxTextLength] = 0;
    if (tab->page != formerPage) AdoptPage(tab->page.Get());
    // Without `redraw` the layout is not worked out either, so the last of a series of changes
    // should ask for it.
    if (!redraw) return true;
    RecalcLayout();
    Invalidate();
    if (Has(kTransparentPage) && GetParent()) GetParent()->Invalidate();
    return true;
}

void CCoolTab::SetText(int index, std::wstring_view text) {
    if (!IsIndex(index)) return;
    tabs_[index].SetText(text);
    RecalcLayout();
}

UINT CCoolTab::SetTabId(int index, UINT id) {
    return IsIndex(index) ? std::exchange(tabs_[index].id, id) : UINT(-1);
}

int CCoolTab::SetTabImage(int index, int image, bool redraw) {
    if (!IsIndex(index)) return -1;
    const int former = std::exchange(tabs_[index].image, image);
    if (redraw) Invalidate();
    RecalcLayout();
    return former;
}

std::wstring CCoolTab::GetTabTooltip(int index) const {
    return IsIndex(index) && tooltip_.IsWindow() ? tooltip_.GetText(tabs_[index].id) : std::wstring();
}

void CCoolTab::SetTabTooltip(int index, const wchar_t* text) {
    if (IsIndex(index)) tooltip_.UpdateTipText(text ? text : L"", tabs_[index].id);
}

// A tab before the current one takes the current index along, so that the same tab stays current.
bool CCoolTab::DeleteTab(int index, bool redraw) {
    if (!IsIndex(index)) return false;
    // The edit ends while the tab is still in the list, because its text goes to the tab at
    // `editing_`.
    if (index == editing_) EndEditTab(true);
    tooltip_.DelTool(tabs_[index].id);
    tabs_.erase(tabs_.begin() + index);
    // With tab 3 current, deleting tab 1 makes it 2.
    if (current_ > index) --current_;
    if (editing_ > index) --editing_;
    if (hot_ == index) hot_ = -1;
    if (hot_ > index) --hot_;
    if (tabs_.empty()) current_ = -1;
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp must not be given an
    // upper bound below the lower one.
    firstVisible_ = std::clamp(firstVisible_, 0, std::max(GetItemCount() - 1, 0));
    if (redraw) Invalidate();
    RecalcLayout();
    return true;
}

bool CCoolTab::DeleteTabById(UINT id, bool redraw) {
    const int index = FindTab(id);
    return index >= 0 && DeleteTab(index, redraw);
}

bool CCoolTab::DeleteAllTabs(bool redraw) {
    // Ended first, while the edited tab still exists; the tools also need the ids before the list
    // is cleared.
    EndEditTab(true);
    for (const _tsheetstruct& tab : tabs_) tooltip_.DelTool(tab.id);
    tabs_.clear();
    current_ = -1;
    if (redraw) Invalidate();
    RecalcLayout();
    return true;
}

// Returns the former state, and false for a bad index too, so false alone does not tell a disabled
// tab from a missing one.
bool CCoolTab::EnableTab(int index, bool enable, bool redraw) {
    if (!IsIndex(index)) return false;
    const bool wasEnabled = IsTabEnabled(index);
    if (wasEnabled == enable) return wasEnabled;
    // The state is known to differ here, so flipping the bit sets the wanted one.
    tabs_[index].flags ^= _tsheetstruct::kDisabled;
    if (redraw) Invalidate();
    RecalcLayout();
    return wasEnabled;
}

bool CCoolTab::EnableTabById(UINT id, bool enable, bool redraw) {
    // An unknown id becomes index -1, which EnableTab refuses.
    return EnableTab(FindTab(id), enable, redraw);
}

// With duplicate ids the first tab wins.
int CCoolTab::FindTab(UINT id) const {
    const auto found = std::ranges::find(tabs_, id, &_tsheetstruct::id);
    return found == tabs_.end() ? -1 : static_cast<int>(found - tabs_.begin());
}

// Stops at either end without going round. `from` itself is not tested, so -1 with a step of 1
// begins at tab 0. The step must not be 0, or a disabled tab at `from` would be tested for ever.
int CCoolTab::NextEnabledTab(int from, int step) const {
    for (int index = from + step; IsIndex(index); index += step) {
        if (IsTabEnabled(index)) return index;
    }
    return -1;
}

int CCoolTab::NextEnabledTabRound(int step) const {
    const int count = GetItemCount();
    // Without a current tab the search starts just outside the list, so that the first step lands
    // on tab 0 going forward and on the last tab going back.
    const int from = IsIndex(current_) ? current_ : step > 0 ? -1 : count;
    for (int n = 1; n <= count; ++n) {
        // `%` keeps the sign of a negative number, hence the second round: with 4 tabs, from 0 and
        // a step of -1, -1 % 4 is -1, plus 4 is 3. An empty list does not enter the loop, so there
        // is no division by zero.
        const int index = ((from + n * step) % count + count) % count;
        if (index == current_) break;
        if (IsTabEnabled(index)) return index;
    }
    return -1;
}

// Returns the former index even when the tab is disabled and nothing changes. `current_` is set
// before EnsureVisible and ShowCurrentPage, since the latter takes the page to show from it.
int CCoolTab::SetCurSel(int index) {
    const int previous = current_;
    if (IsIndex(editing_) || labelEdit_.IsWindow()) EndEditTab(true);
    if (!IsTabEnabled(index)) return previous;
    if (CWnd* page = PageOf(previous); page && previous != index) page->ShowWindow(SW_HIDE);
    current_ = index;
    EnsureVisible(index);
    ShowCurrentPage(previous);
    Invalidate();
    return previous;
}

CRect CCoolTab::PagePlace() const {
    // In the parent's coordinates, because the pages are its children and are moved in them.
    return AdjustRect(false, GetRectInParent());
}

void CCoolTab::AdoptPage(CWnd* page) {
    if (!page || !GetParent()) return;
    // Hidden first, so the page is not seen while it changes parent and place. It stays hidden
    // until ShowCurrentPage shows it.
    page->ShowWindow(SW_HIDE);
    page->EnableWindow();
    page->SetParent(*GetParent());
    page->PlaceAfter(*this);
    page->MoveWindow(PagePlace());
}

void CCoolTab::PlacePages() {
    // Moving the pages to their full place ends a slide that is under way.
    KillTimer(kSlideTimer);
    for (const _tsheetstruct& tab : tabs_) {
        if (CWnd* page = tab.page.Get()) page->MoveWindow(PagePlace());
    }
}

void CCoolTab::ShowCurrentPage(int previous) {
    CWnd* page = PageOf(current_);
    if (!page) return;
    // Must come before the animation: it stops the timer and gives the page its full size, which
    // would undo a slide just begun.
    PlacePages();
    // Going to a lower index, the page grows from the left or top edge, otherwise from the
    // opposite one.
    if (Has(kSlidePages) && previous != current_) AnimatePageSwitch(*page, current_ < previous);
    page->ShowWindow(SW_SHOW);
    // Tabs that have the focus keep it.
    if (CWnd* control = FirstTabStop(*page); control && !HasFocus()) control->SetFocus();
}

void CCoolTab::AnimatePageSwitch(CWnd& page, bool fromStart) {
    CRect strip = PagePlace();
    // A place 300 long gives a first step of 100; a short one still gets kSlideStrip.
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
    // The page grows on all sides and is then cut to its place, so one rule serves both
    // directions. From 25 of 300 with a step of 100 the length becomes 125, 200, 250, 275 and 300,
    // as the step falls by 25 down to 25; the next tick finds the page at its place and stops the
    // timer.
    grown.InflateRect(slideStep_, slideStep_);
    slideStep_ = std::max(slideStep_ - kSlideStrip, kSlideStrip);
    page->MoveWindow(grown & PagePlace());
}

CCoolTab::Colors CCoolTab::DefaultColors() {
    Colors colors;
    // A base for the entries that nothing below sets; the later lines overwrite parts of it, so
    // the order counts.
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

void CCoolTab::SetColors(const Colors* colors, bool redraw) {
    colors_ = colors ? *colors : DefaultColors();
    if (redraw) Invalidate();
}

UINT CCoolTab::ModifyCoolStyle(UINT remove, UINT add, bool removeWins) {
    const UINT former = coolStyle_;
    coolStyle_ = ChangeStyleBits(coolStyle_, remove, add, removeWins);
    if (coolStyle_ == former) return former;
    // Side() already reads the new bits. On a change of side both spin buttons are hidden, and the
    // tab height is worked out before the layout that uses it.
    if ((former & kSideMask) != Side()) {
        verticalSpin_.ShowWindow(SW_HIDE);
        horizontalSpin_.ShowWindow(SW_HIDE);
        RecalcTabHeight();
    }
    RecalcLayout();
    return former;
}

void CCoolTab::ApplyLook(UINT styleBits, int height, const std::array<SystemColor, kPenCount>& pens) {
    // Bits are added and not removed, so a look keeps those of the one before it unless its caller
    // clears them, as ApplyStandardStyle does. They are set before SetTabHeight, which works out
    // the layout.
    coolStyle_ |= styleBits;
    SetTabHeight(height);
    CreateChildControls();
    for (int i = kTabPens; i < kBackground; ++i) colors_[i] = SystemColorEntry(pens[i % kPenCount]);
    colors_[kTextColors + kHot] = colors_[kTextColors + kSelectedHot] = SystemColorEntry(COLOR_BTNTEXT);
}

// What every look ends with.
void CCoolTab::FinishLook() {
    if (CWnd* page = PageOf(current_)) page->MoveWindow(PagePlace());
    Invalidate();
    for (CSpinButtonCtrl* spin : {&verticalSpin_, &horizontalSpin_}) {
        if (spin->IsWindowVisible()) spin->Invalidate();
    }
    if (Has(kTransparentPage) && GetParent()) GetParent()->Invalidate();
}

void CCoolTab::ApplyStandardStyle() {
    coolStyle_ &= ~(kNoFrame | kTabSideEdge | kBoldCurrent | kOverlap | kSlantBoth);
    ApplyLook(0, 20, kStandardPens);
    FinishLook();
}

void CCoolTab::ApplyDialogStyle() {
    ApplyLook(kNoFrame | kTabSideEdge | kBoldCurrent | kOverlap | kSlantBoth, 18,
              {COLOR_BTNTEXT, COLOR_BTNFACE, COLOR_BTNFACE, COLOR_3DDKSHADOW});
    colors_[kFramePens + kInnerDark] = SystemColorEntry(COLOR_BTNFACE);
    FinishLook();
}

void CCoolTab::ApplyTrapezoidStyle() {
    ApplyLook(kNoFrame | kTabSideEdge | kOverlap | kSlantBoth, 20, kStandardPens);
    FinishLook();
}

void CCoolTab::ApplyFlatStyle() {
    CreateChildControls();
    const COLORREF face = colors_[kFaceColors];
    // The outer dark pen takes over the colour of the inner one, so this must precede the next
    // line, which paints the inner one over with the face. The result thus builds on the colours
    // in force.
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
    const int former = std::exchange(slant_, slant);
    RecalcLayout();
    return former;
}

int CCoolTab::SetTabHeight(int height) {
    const int former = tabHeight_;
    // A locked height is left as it is, also when a look asks for another.
    if (Has(kLockHeight)) return former;
    tabHeight_ = height;
    RecalcLayout();
    return former;
}

CCoolImageList* CCoolTab::GetImageList(int kind) const {
    return kind >= 0 && kind < kImageKindCount ? images_[kind].Cool() : nullptr;
}

CCoolImageList* CCoolTab::SetImageList(CCoolImageList* images, int kind, bool owned) {
    if (kind < 0 || kind >= kImageKindCount) return nullptr;
    ImageListSlot& slot = images_[kind];
    // An owned list is destroyed when the slot gets its new content, so null is returned for it; a
    // list that was not owned goes back to the caller.
    CCoolImageList* const former = slot.IsOwned() ? nullptr : slot.Cool();
    // Without the release, the assignment would destroy the very list it is about to store.
    if (images && images == slot.Cool()) slot.Release();  // the same list again only changes hands
    slot = ImageListSlot(images, owned);
    if (Has(kLockHeight)) return former;
    const CSize size = slot.GetImageSize();
    // Images 16 across need a height of 22, so tabs of 20 grow to 22. Higher tabs are not made
    // lower.
    if (Across(size) + 6 > tabHeight_) {
        tabHeight_ = Across(size) + 6;
        RecalcLayout();
    }
    PlacePages();
    Invalidate();
    return former;
}

bool CCoolTab::SetImageList(const CImageList& images, int kind) {
    if (kind < 0 || kind >= kImageKindCount) return false;
    const bool wasSet = !images_[kind].IsEmpty();
    // The slot owns the converted copy; the caller's list stays the caller's. The result tells
    // whether this kind had a list before.
    SetImageList(CCoolImageList::FromImageList(images), kind, true);
    return wasSet;
}

CSize CCoolTab::GetImageSize() const {
    // The first kind that has a list decides; without a list the size is zero.
    for (const ImageListSlot& list : images_) {
        if (!list.IsEmpty()) return list.GetImageSize();
    }
    return {};
}
