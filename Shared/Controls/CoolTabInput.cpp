// The tab control's mouse, keyboard and script lines, and the editing of a tab's text in place.
#include <algorithm>
#include <utility>

#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Graphics/Region.h"
#include "Shared/Controls/CoolTab.h"

// Turns presses, keys and script lines into a change of the current tab or an edit of its text.
// TabFromPoint and HitTestTab match a point to a tab, TabForKey matches a key, and both routes
// meet in UserSelect, which asks the parent, calls SetCurSel and then reports. EditTab puts
// labelEdit_ over a tab and EndEditTab removes it; in between, editing_ holds the tab's index and
// savedText_ the text that a cancelled edit restores.
bool CCoolTab::HitTestTab(int index, CPoint point) {
    if (!IsIndex(index)) return false;
    if (tabs_[index].Has(_tsheetstruct::kOwnerDrawn)) {
        TabHitTest test{index, point, 0};
        if (SendNotify(CTN_HITTEST, test) != 0) return test.hit != 0;
    }
    if (!(GetTabRect(index) & GetStripRect(false)).PtInRect(point)) return false;
    return !(coolStyle_ & kSlantBoth) || CRgn::Polygon(TabOutline(index, -1)).PtInRegion(point);
}

// Starts at firstVisible_, so tabs scrolled off the strip are not hit. Where two tabs overlap, the
// lower index wins. Testing an owner-drawn tab sends CTN_HITTEST to the parent, so this is more
// than a lookup.
int CCoolTab::TabFromPoint(CPoint point, bool enabledOnly) {
    for (int index = firstVisible_; IsIndex(index); ++index) {
        if ((!enabledOnly || IsTabEnabled(index)) && HitTestTab(index, point)) return index;
    }
    return -1;
}

void CCoolTab::SetHotTab(int index) {
    if (std::exchange(hot_, index) != index) Invalidate();
}

// Where tabs overlap, an enabled tab lights up through a disabled one.
void CCoolTab::OnMouseMove(UINT, CPoint point) {
    SetHotTab(TabFromPoint(point, true));
}

// SendNotify also answers 1 when it has no memory for the record, so the current tab stays in that
// case too. SetCurSel ignores a disabled tab, yet TCN_SELCHANGE would still go out; callers
// therefore pass an enabled one.
void CCoolTab::UserSelect(int index, CPoint point, bool byMouse) {
    const HWND handle = GetSafeHwnd();
    TabChanging changing{index, point, byMouse ? 1 : 0};
    if (SendNotify(TCN_SELCHANGING, changing) != 0 || !handle) return;
    SetCurSel(index);
    if (!byMouse) SendMessage(WM_MOUSEMOVE, 0, PackPoint(point));  // the tab under the mouse may have moved away
    if (handle) Report(TCN_SELCHANGE);
}

// A press on another tab selects it without calling SetFocus here; a press on the tab that is
// already current takes the focus, unless kNoFocusOnClick is set. A disabled tab swallows the
// press.
void CCoolTab::PressAt(CPoint point) {
    const int index = TabFromPoint(point);
    if (!IsTabEnabled(index)) return;
    if (index != current_) return UserSelect(index, point, true);
    if (!Has(kNoFocusOnClick)) SetFocus();
}

void CCoolTab::UserDoubleClick() {
    if (!EditTab(current_)) Report(NM_DBLCLK);
}

// The press comes first, so that the double click then acts on the tab it has just made current.
void CCoolTab::OnLButtonDblClk(UINT, CPoint point) {
    const HWND handle = GetSafeHwnd();
    PressAt(point);
    if (handle) UserDoubleClick();
}

// Ctrl+Tab, which the dialog hands on from wherever its keyboard is, goes round the tabs as a notebook's does.
int CCoolTab::TabForKey(UINT key) const {
    // Tab without Ctrl gives -1, which sends the key on to the base class. The arrow keys below
    // stop at the last enabled tab in their direction instead of going round.
    if (key == VK_TAB) return IsKeyDown(VK_CONTROL) ? NextEnabledTabRound(IsKeyDown(VK_SHIFT) ? -1 : 1) : -1;
    if (key == VK_HOME) return GetFirstEnabledTab();
    if (key == VK_END) return GetLastEnabledTab();
    if (key == (IsHorizontal() ? VK_LEFT : VK_UP)) return NextEnabledTab(current_, -1);
    if (key == (IsHorizontal() ? VK_RIGHT : VK_DOWN)) return NextEnabledTab(current_, 1);
    return -1;
}

void CCoolTab::OnKeyDown(UINT key) {
    const HWND handle = GetSafeHwnd();
    TabKeyDown pressed{static_cast<std::uint16_t>(key), 0};
    SendNotify(TCN_KEYDOWN, pressed);
    // When no edit starts, F2 goes on like other keys: TabForKey has no tab for it, and the base
    // class gets it.
    if (!handle || (key == VK_F2 && EditTab(current_))) return;
    const int target = TabForKey(key);
    target < 0 || !GetParent() ? CWnd::OnKeyDown(key) : UserSelect(target, ScreenToClient(GetCursorPos()), false);
}

void CCoolTab::OnSetFocus(CWnd*) {
    Invalidate();
    // EnableTab leaves a disabled tab current, so the selection is moved here, first towards the
    // start and then towards the end. It goes through SetCurSel, not UserSelect, so the parent is
    // not asked.
    if (!IsIndex(current_) || IsTabEnabled(current_)) return;
    const int before = NextEnabledTab(current_, -1);
    SetCurSel(before >= 0 ? before : NextEnabledTab(current_, 1));
}

bool CCoolTab::EditTab(int index, int maxLength, int) {
    if (!IsIndex(index) || !Has(kEditLabels)) return false;
    const HWND handle = GetSafeHwnd();
    // The parent gets a copy; what it writes there is dropped, and only its answer counts.
    _tsheetstruct label = tabs_[index];
    if (SendNotify(CTN_BEGINLABELEDIT, label) != 0 || !handle) return false;
    EndEditTab(true);
    // Ending an earlier edit notifies the parent, which may delete tabs meanwhile, so the index is
    // tested again.
    if (!IsIndex(index)) return false;
    EnsureVisible(index);
    savedText_ = tabs_[index].Text();
    const UINT lines = IsHorizontal() ? 0u : UINT{ES_MULTILINE};  // an upright tab's text may wrap
    labelEdit_.Create(WS_CHILD | WS_VISIBLE | ES_CENTER | ES_WANTRETURN | lines, {}, this, kLabelEditId, savedText_);
    labelEdit_.SetFont(GetFont());
    labelEdit_.SetWindowColors(Color(kTextColors), Color(kFaceColors));
    labelEdit_.SetLimitText(std::min(maxLength, int{_tsheetstruct::kTextSize}));
    // Must be set before RecalcLayout, which moves the edit box from its empty rectangle to the
    // tab only while editing_ is a valid index.
    editing_ = index;
    RecalcLayout();
    labelEdit_.SetFocus();
    labelEdit_.SetSel(0, -1);
    return true;
}

void CCoolTab::EndEditTab(bool commit) {
    if (!labelEdit_.IsWindow() || !IsIndex(editing_)) return;
    // Cleared before the focus moves and the box is destroyed: a nested call during those steps
    // finds -1 and returns, so the edit ends once.
    const int index = std::exchange(editing_, -1);
    tabs_[index].SetText(commit ? labelEdit_.GetWindowText() : savedText_);
    if (labelEdit_.HasFocus()) SetFocus();
    labelEdit_.DestroyWindow();
    _tsheetstruct label = tabs_[index];
    SendNotify(CTN_ENDLABELEDIT, label);
    RecalcLayout();
}

bool CCoolTab::PreTranslateMessage(const MSG& message) {
    const bool endsEditing = IsIndex(editing_) && message.message == WM_KEYDOWN &&
                             (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
    if (!endsEditing) return CWnd::PreTranslateMessage(message);
    SendCommand(message.wParam == VK_RETURN ? IDOK : IDCANCEL);
    return true;
}

bool CCoolTab::ScriptChoose(std::wstring_view text) {
    const auto found = std::ranges::find_if(tabs_, [text](const _tsheetstruct& tab) { return tab.Text() == text; });
    const int index = static_cast<int>(found - tabs_.begin());
    // A text that is not found gives an index equal to the tab count, which fails this test. The
    // true below means that an enabled tab has this text, even if the parent refuses the change.
    if (!IsTabEnabled(index)) return false;
    if (index != current_) UserSelect(index, GetTabRect(index).CenterPoint(), true);
    return true;
}

bool CCoolTab::ScriptDoubleClick() {
    if (!IsIndex(current_)) return false;
    SetCursorPos(ClientToScreen(GetTabRect(current_).CenterPoint()));
    UserDoubleClick();
    return true;
}

std::wstring CCoolTab::ScriptPrint() const {
    std::wstring lines;
    for (int index = 0; IsIndex(index); ++index) lines += (index > 0 ? L"\n" : L"") + std::wstring(tabs_[index].Text());
    return lines;
}
