/*
 * Keeps the tabs in a vector beside the index of the current one, with -1 for none, and draws them
 * as a row of captions. The TCM_ messages come in through WindowProc, which hands them to the same
 * methods that C++ callers use. Clicks, Ctrl+Tab and scripts go through UserSelect instead, which
 * asks the parent first and tells it afterwards, while SetCurSel changes the tab without a
 * notification. Painting and hit testing both take their geometry from GetItemRect, so what is
 * drawn and what is hit agree.
 */
#include "Platform/Windows/Controls/TabCtrl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Os/Encoding.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/Font.h"

namespace {

constexpr int kCaptionMargin = 6;  // on each side of a caption, and above and below it

}  // namespace

struct CTabCtrl::Item {
    std::wstring text;
    int image = -1;
    LPARAM data = 0;
};

struct CTabCtrl::Data : ControlState {
    std::vector<Item> items;
    int current = -1;
};

// An index past the end appends, so the result may differ from the index passed in: with 3 tabs,
// 10 gives 3. A negative index, or a control without a window, gives -1.
int CTabCtrl::InsertItem(int index, std::wstring_view text, int image, LPARAM data) {
    Data& state = State<Data>();
    if (!IsWindow() || index < 0) return -1;
    index = std::min(index, GetItemCount());
    state.items.insert(state.items.begin() + index, {std::wstring(text), image, data});
    // The current tab stays the same item: if tab 2 is current and one goes in at 2, it is now tab
    // 3. With no current tab the -1 stays, since index is not negative here.
    if (state.current >= index) ++state.current;
    Invalidate();
    return index;
}

bool CTabCtrl::DeleteItem(int index) {
    Data& state = State<Data>();
    if (index < 0 || index >= GetItemCount()) return false;
    state.items.erase(state.items.begin() + index);
    // Deleting the current tab leaves none current, and the parent is not told. The -1 set here
    // also fails the next test. If a tab before the current one goes, the index follows: current 3
    // becomes 2 when tab 1 is deleted.
    if (state.current == index) state.current = -1;
    if (state.current > index) --state.current;
    Invalidate();
    return true;
}

void CTabCtrl::DeleteAllItems() {
    // A fresh Data also puts the current index back to -1, so it can't point past the emptied
    // list.
    State<Data>() = Data();
    Invalidate();
}

int CTabCtrl::GetItemCount() const {
    return static_cast<int>(State<Data>().items.size());
}

int CTabCtrl::GetCurSel() const {
    return State<Data>().current;
}

// Returns the index that was current before, so -1 means either a bad index, which changes
// nothing, or that no tab was current.
int CTabCtrl::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount()) return -1;
    Invalidate();
    return std::exchange(State<Data>().current, index);
}

// Tabs have no stored positions: each left edge is the sum of the widths before it. Captions 30
// and 20 wide give tabs 42 and 32 wide, so the second runs from 42 to 74. A change of text or font
// thus moves the tabs without further work.
CRect CTabCtrl::GetItemRect(int index) const {
    if (index < 0 || index >= GetItemCount()) return {};
    const CFont& font = GetFont();
    const int height = font.LineHeight() + 2 * kCaptionMargin;
    int left = 0;
    // The loop has no end test of its own; the range check above makes sure that it reaches index.
    for (int i = 0;; ++i) {
        const int width = font.TextExtent(State<Data>().items[i].text).cx + 2 * kCaptionMargin;
        if (i == index) return {left, 0, left + width, height};
        left += width;
    }
}

int CTabCtrl::HitTest(CPoint point) const {
    for (int index = 0; index < GetItemCount(); ++index) {
        if (GetItemRect(index).PtInRect(point)) return index;
    }
    return -1;
}

// Fills just the fields that the mask names and leaves the others as they were.
template <class Char>
bool CTabCtrl::GetItem(int index, TabItemRecord<Char>* record) const {
    if (!record || index < 0 || index >= GetItemCount()) return false;
    const Item& item = State<Data>().items[index];
    if (record->mask & TCIF_IMAGE) record->iImage = item.image;
    if (record->mask & TCIF_PARAM) record->lParam = item.data;
    if ((record->mask & TCIF_TEXT) && record->pszText && record->cchTextMax > 0) {
        std::basic_string<Char> text;
        if constexpr (sizeof(Char) == 1) {
            text = ToAnsi(item.text);
        } else {
            text = item.text;
        }
        // One place is kept for the terminator, so a longer text is cut: a wide buffer of 4 gets
        // "Lay" from "Layers". A size of 1 gives an empty text, and 0 or less writes nothing.
        const size_t length = std::min(text.size(), size_t(record->cchTextMax - 1));
        std::copy_n(text.begin(), length, record->pszText);
        record->pszText[length] = 0;
    }
    return true;
}

// The counterpart of GetItem: fields outside the mask keep their values, and so does the text when
// pszText is null.
template <class Char>
bool CTabCtrl::SetItem(int index, const TabItemRecord<Char>* record) {
    if (!record || index < 0 || index >= GetItemCount()) return false;
    Item& item = State<Data>().items[index];
    if (record->mask & TCIF_IMAGE) item.image = record->iImage;
    if (record->mask & TCIF_PARAM) item.data = record->lParam;
    if ((record->mask & TCIF_TEXT) && record->pszText) {
        if constexpr (sizeof(Char) == 1) {
            item.text = FromAnsi(record->pszText);
        } else {
            item.text = record->pszText;
        }
    }
    Invalidate();
    return true;
}

template <class Char>
int CTabCtrl::InsertItem(int index, const TabItemRecord<Char>* record) {
    if (!record) return -1;
    // The braces choose the overload that takes a string view, because Char can't be deduced from
    // them. The new item starts with no text, image -1 and data 0, and SetItem then fills in what
    // the mask names. It must use the returned index, which may have been lowered to the end of
    // the row.
    index = InsertItem(index, {});
    if (index >= 0) SetItem(index, record);
    return index;
}

LRESULT CTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A caller's -1 arrives as a huge WPARAM and becomes -1 again here, so the range checks catch
    // it. Messages that carry no index ignore it.
    const int index = static_cast<int>(wParam);
    switch (message) {
        case TCM_GETITEMCOUNT: return GetItemCount();
        case TCM_GETITEMW: return GetItem(index, reinterpret_cast<TCITEMW*>(lParam));
        case TCM_GETITEMA: return GetItem(index, reinterpret_cast<TCITEMA*>(lParam));
        case TCM_SETITEMW: return SetItem(index, reinterpret_cast<const TCITEMW*>(lParam));
        case TCM_SETITEMA: return SetItem(index, reinterpret_cast<const TCITEMA*>(lParam));
        case TCM_INSERTITEMW: return InsertItem(index, reinterpret_cast<const TCITEMW*>(lParam));
        case TCM_INSERTITEMA: return InsertItem(index, reinterpret_cast<const TCITEMA*>(lParam));
        case TCM_DELETEITEM: return DeleteItem(index);
        case TCM_DELETEALLITEMS: DeleteAllItems(); return 1;
        case TCM_GETCURSEL:
        // The focused tab and the current tab are one and the same here, so both pairs of messages
        // share a case.
        case TCM_GETCURFOCUS: return GetCurSel();
        case TCM_SETCURSEL:
        case TCM_SETCURFOCUS: return SetCurSel(index);
        case TCM_GETITEMRECT: {
            auto* rect = reinterpret_cast<CRect*>(lParam);
            // A bad index answers 0 and leaves the caller's rectangle untouched.
            if (!rect || index < 0 || index >= GetItemCount()) return 0;
            *rect = GetItemRect(index);
            return 1;
        }
        case TCM_HITTEST: {
            auto* test = reinterpret_cast<TCHITTESTINFO*>(lParam);
            if (!test) return -1;
            const int hit = HitTest(test->pt);
            test->flags = hit < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
            return hit;
        }
        default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CTabCtrl::OnPaint(CDC& dc) {
    dc.FillRect(GetClientRect(), GetSysColor(COLOR_BTNFACE));
    const int strip = GetItemRect(0).bottom;
    dc.Draw3dRect({0, strip, GetClientRect().right, GetClientRect().bottom}, GetSysColor(COLOR_BTNHIGHLIGHT),
                  GetSysColor(COLOR_3DDKSHADOW));
    CDC captions = dc;
    captions.SetFont(GetFont());
    captions.SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    for (int index = 0; index < GetItemCount(); ++index) {
        CRect rect = GetItemRect(index);
        // The other tabs start two pixels lower, which makes the current one stand out.
        if (index != GetCurSel()) rect.top += 2;
        dc.FillRect(rect, GetSysColor(COLOR_BTNFACE));
        // The frame is a pixel taller than the tab, so it reaches into the row where the frame of
        // the page begins.
        dc.Draw3dRect({rect.left, rect.top, rect.right, rect.bottom + 1}, GetSysColor(COLOR_BTNHIGHLIGHT),
                      GetSysColor(COLOR_3DDKSHADOW));
        captions.DrawText(State<Data>().items[index].text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void CTabCtrl::OnLButtonDown(UINT, CPoint point) {
    UserSelect(HitTest(point));
}

void CTabCtrl::OnKeyDown(UINT key) {
    const int count = GetItemCount();
    if (key != VK_TAB || !IsKeyDown(VK_CONTROL) || count < 2) return CWnd::OnKeyDown(key);
    // Going back is a step of count - 1, which keeps the sum from becoming negative: with 4 tabs,
    // from tab 0, (0 + 3) % 4 is 3. Without a current tab either direction picks tab 0.
    const int step = IsKeyDown(VK_SHIFT) ? count - 1 : 1;
    UserSelect(GetCurSel() < 0 ? 0 : (GetCurSel() + step) % count);
}

// The path for a choice made by the user or a script. A miss from HitTest (-1) and the tab that is
// already current end here without a notification.
void CTabCtrl::UserSelect(int index) {
    if (index < 0 || index == GetCurSel()) return;
    const HWND handle = GetSafeHwnd();
    NMHDR changing;
    // A non-zero answer keeps the old tab. The handle is taken before the parent is asked, because
    // its handler may destroy this control; in that case nothing of the object is touched.
    if (NotifyParent(TCN_SELCHANGING, changing) != 0 || !handle) return;
    SetCurSel(index);
    NMHDR changed;
    NotifyParent(TCN_SELCHANGE, changed);
}

// The whole caption must match, and of equal captions the first is taken. True means that the
// caption was found, even if the parent then refuses the change.
bool CTabCtrl::ScriptChoose(std::wstring_view text) {
    const std::vector<Item>& items = State<Data>().items;
    const auto found = std::ranges::find(items, text, &Item::text);
    if (found == items.end()) return false;
    UserSelect(static_cast<int>(found - items.begin()));
    return true;
}

std::wstring CTabCtrl::ScriptPrint() const {
    std::wstring lines;
    const std::vector<Item>& items = State<Data>().items;
    // The line break goes before each caption but the first, so the text has none at its end.
    for (size_t i = 0; i < items.size(); ++i) lines += (i > 0 ? L"\n" : L"") + items[i].text;
    return lines;
}
