// The tab control's mouse, keyboard and script lines, and the editing of a tab's text in place.
#include <algorithm>
#include <utility>

#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Graphics/Region.h"
#include "Shared/Controls/CoolTab.h"

bool CCoolTab::HitTestTab(int index, CPoint point) const {
    if (tabs_[index].Has(_tsheetstruct::kOwnerDrawn) && GetParent()) {
        NMTABHITTEST test{{GetSafeHwnd(), GetDlgCtrlID(), CTN_HITTEST}, index, point};
        NMHDR* header = &test;
        if (GetParent()->SendMessage(WM_NOTIFY, test.idFrom, reinterpret_cast<LPARAM>(header))) return test.hit;
    }
    if (!(GetTabRect(index) & GetStripRect(false)).PtInRect(point)) return false;
    return !(coolStyle_ & kSlantBoth) || CRgn::Polygon(TabOutline(index, -1)).PtInRegion(point);
}

int CCoolTab::TabFromPoint(CPoint point) const {
    for (int index = firstVisible_; IsIndex(index); ++index) {
        if (HitTestTab(index, point)) return index;
    }
    return -1;
}

void CCoolTab::SetHotTab(int index) {
    if (std::exchange(hot_, index) != index) Invalidate();
}

void CCoolTab::OnMouseMove(UINT, CPoint point) {
    const int index = TabFromPoint(point);
    SetHotTab(IsTabEnabled(index) ? index : -1);
}

void CCoolTab::Report(int code) {
    NMHDR header;
    NotifyParent(code, header);
}

void CCoolTab::UserSelect(int index, CPoint point, bool byMouse) {
    const HWND handle = GetSafeHwnd();
    NMTABCHANGING changing{{}, index, point, byMouse};
    if (NotifyParent(TCN_SELCHANGING, changing) != 0 || !handle) return;
    SetCurSel(index);
    Report(TCN_SELCHANGE);
}

void CCoolTab::PressAt(CPoint point) {
    const int index = TabFromPoint(point);
    if (!IsTabEnabled(index)) return;
    if (index != current_) return UserSelect(index, point, true);
    if (!Has(kNoFocusOnClick)) SetFocus();
}

void CCoolTab::UserDoubleClick() {
    if (!EditTab(current_)) Report(NM_DBLCLK);
}

void CCoolTab::OnLButtonDblClk(UINT, CPoint point) {
    const HWND handle = GetSafeHwnd();
    PressAt(point);
    if (handle) UserDoubleClick();
}

int CCoolTab::TabForKey(UINT key) const {
    if (key == VK_HOME) return GetFirstEnabledTab();
    if (key == VK_END) return GetLastEnabledTab();
    if (key == (IsHorizontal() ? VK_LEFT : VK_UP)) return NextEnabledTab(current_, -1);
    if (key == (IsHorizontal() ? VK_RIGHT : VK_DOWN)) return NextEnabledTab(current_, 1);
    return -1;
}

void CCoolTab::OnKeyDown(UINT key) {
    const HWND handle = GetSafeHwnd();
    NMTCKEYDOWN pressed{{}, key};
    NotifyParent(TCN_KEYDOWN, pressed);
    if (!handle || (key == VK_F2 && EditTab(current_))) return;
    const int target = TabForKey(key);
    target < 0 ? CWnd::OnKeyDown(key) : UserSelect(target, ScreenToClient(GetCursorPos()), false);
}

void CCoolTab::OnSetFocus(CWnd*) {
    Invalidate();
    if (!IsIndex(current_) || IsTabEnabled(current_)) return;
    const int before = NextEnabledTab(current_, -1);
    SetCurSel(before >= 0 ? before : NextEnabledTab(current_, 1));
}

bool CCoolTab::EditTab(int index, int maxLength) {
    if (!IsIndex(index) || !Has(kEditLabels)) return false;
    const HWND handle = GetSafeHwnd();
    NMTABLABEL label{{}, tabs_[index]};
    if (NotifyParent(CTN_BEGINLABELEDIT, label) != 0 || !handle) return false;
    EndEditTab(true);
    if (!IsIndex(index)) return false;
    EnsureVisible(index);
    savedText_ = tabs_[index].text;
    labelEdit_.Create(WS_CHILD | WS_VISIBLE | ES_CENTER, {}, this, kLabelEditId, savedText_);
    labelEdit_.SetFont(GetFont());
    labelEdit_.SetWindowColors(Color(kTextColors), Color(kFaceColors));
    labelEdit_.SetLimitText(std::min(maxLength, kMaxTextLength));
    editing_ = index;
    RecalcLayout();
    labelEdit_.SetFocus();
    labelEdit_.SetSel(0, -1);
    return true;
}

void CCoolTab::EndEditTab(bool commit) {
    if (!IsIndex(editing_)) return;
    const int index = std::exchange(editing_, -1);
    SetTabText(index, commit ? labelEdit_.GetWindowText() : savedText_);
    if (labelEdit_.HasFocus()) SetFocus();
    labelEdit_.DestroyWindow();
    NMTABLABEL label{{}, tabs_[index]};
    NotifyParent(CTN_ENDLABELEDIT, label);
}

bool CCoolTab::PreTranslateMessage(const MSG& message) {
    const bool endsEditing = IsIndex(editing_) && message.message == WM_KEYDOWN &&
                             (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
    if (!endsEditing) return CWnd::PreTranslateMessage(message);
    EndEditTab(message.wParam == VK_RETURN);
    return true;
}

bool CCoolTab::ScriptChoose(std::wstring_view text) {
    const auto found = std::ranges::find_if(tabs_, [text](const _tsheetstruct& tab) { return tab.text == text; });
    const int index = static_cast<int>(found - tabs_.begin());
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
    for (int index = 0; IsIndex(index); ++index) lines += (index > 0 ? L"\n" : L"") + tabs_[index].text;
    return lines;
}
