// The items and the selection.
#include "Shared/Controls/ListBox/CoolListBox.h"

#include <algorithm>

#include "Platform/Os/Text.h"
#include "Platform/Windows/Graphics/SystemColors.h"
#include "Shared/Controls/ControlDrawing.h"

namespace {

// In the order of CCoolListBox::Color.
constexpr std::array<SystemColor, CCoolListBox::kColorCount> kUsualColors{
    COLOR_WINDOWTEXT,   COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHTTEXT, COLOR_BTNSHADOW,  // texts
    COLOR_WINDOW,       COLOR_WINDOW,    COLOR_HIGHLIGHT,     COLOR_HIGHLIGHT,     COLOR_WINDOW,     // backgrounds
    COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT,   COLOR_BTNSHADOW,     COLOR_3DDKSHADOW,                      // the frame
    COLOR_BTNFACE,      COLOR_WINDOWTEXT};

// The view points into the sender's string, and null counts as an empty text.
std::wstring_view TextOf(LPARAM lParam) {
    const auto* text = reinterpret_cast<const wchar_t*>(lParam);
    return text ? std::wstring_view(text) : std::wstring_view();
}

}  // namespace

CCoolListBox::CCoolListBox() = default;

CCoolListBox::Colors CCoolListBox::DefaultColors() {
    Colors colors;
    std::ranges::transform(kUsualColors, colors.begin(), SystemColorEntry);
    return colors;
}

LRESULT CCoolListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Depending on the message this is an index, a number of entries or a width; the cast turns a
    // WPARAM of -1 back into -1.
    const int index = static_cast<int>(wParam);
    switch (message) {
        case LB_ADDSTRING: return AddString(TextOf(lParam));
        case LB_INSERTSTRING: return InsertString(index, TextOf(lParam));
        case LB_DELETESTRING: return DeleteString(index);
        case LB_RESETCONTENT: ResetContent(); return 0;
        case LB_GETCOUNT: return GetCount();
        case LB_GETTEXT: {
            std::wstring text;
            GetText(index, text);
            // The sender's buffer has to hold the text and a closing zero, one more than
            // LB_GETTEXTLEN tells.
            if (auto* buffer = reinterpret_cast<wchar_t*>(lParam)) *std::ranges::copy(text, buffer).out = L'\0';
            return std::ssize(text);
        }
        case LB_GETTEXTLEN: return GetTextLen(index);
        case LB_SETCURSEL:
        case LB_SETCARETINDEX: return SetCurSel(index);
        case LB_GETCURSEL:
        case LB_GETCARETINDEX: return m_nCurSel;
        case LB_SETSEL: return SetSel(static_cast<int>(lParam), wParam != 0);
        case LB_GETSEL: return GetSel(index);
        // Both ends are packed into lParam with 16 bits each, the first in the low word. A last of
        // 0xFFFF is past the end of a shorter list and so means its last item.
        case LB_SELITEMRANGE: return SelItemRange(wParam != 0, lParam & 0xFFFF, (lParam >> 16) & 0xFFFF);
        case LB_GETSELCOUNT: return GetSelCount();
        case LB_GETSELITEMS: return GetSelItems(index, reinterpret_cast<int*>(lParam));
        case LB_SETTABSTOPS: {
            const auto* stops = reinterpret_cast<const int*>(lParam);
            return SetTabStops(stops && index > 0 ? std::vector<int>(stops, stops + index) : std::vector<int>());
        }
        case LB_GETHORIZONTALEXTENT: return GetHorizontalExtent();
        case LB_SETHORIZONTALEXTENT: return SetHorizontalExtent(index);
        case LB_SETTOPINDEX: return SetTopIndex(index);
        case LB_GETTOPINDEX: return GetTopIndex();
        case LB_GETITEMRECT: {
            CRect rect;
            const int result = GetItemRect(index, rect);
            if (auto* target = reinterpret_cast<CRect*>(lParam)) *target = rect;
            return result;
        }
        case LB_GETITEMDATA: return IsIndex(index) ? m_arrItems[index]->data : 0xFFFFFFFF;
        case LB_SETITEMDATA: return SetItemData(index, lParam);
        case LB_SETITEMHEIGHT: return SetItemHeight(index, static_cast<int>(lParam));
        case LB_GETITEMHEIGHT: return GetItemHeight(index);
        // Searches by a text's beginning, and the whole-text one, as a stock list box makes them: from the item
        // after the start round to it. They look at the list's own items; the stock box's copy would find none.
        case LB_FINDSTRING: return CItemList::FindString(index, TextOf(lParam));
        case LB_FINDSTRINGEXACT: return FindStringExact(index, TextOf(lParam));
        case LB_SELECTSTRING: {
            const int found = CItemList::FindString(index, TextOf(lParam));
            // SetCurSel gives -1 for the item that is already current, so its result is not the
            // answer here.
            if (found >= 0) SetCurSel(found);
            return found;
        }
        case WM_SETREDRAW: SetRedraw(wParam != 0); return 0;
        default: return CListBox::WindowProc(message, wParam, lParam);
    }
}

void CCoolListBox::PreSubclassWindow() {
    // The scroll bars come first, since adding items updates them. The template's items join those
    // that the object already holds.
    EnsureChildren();
    OnEnable(IsWindowEnabled());
    for (const ListItem& ofTemplate : Items()) AddString(ofTemplate.text, ofTemplate.data);
    UpdateScrollBars();
}

void CCoolListBox::OnDestroy() {
    m_wndTip.DestroyWindow();
    // The items stay for a later window, but selection, hot item and vertical position end with
    // this one.
    SetCurSel(-1);
    m_nHotItem = -1;
    m_vertical.position = 0;
}

int CCoolListBox::AddString(std::wstring_view text, LPARAM data) {
    // The base's search for a place relies on the order, which InsertString or SetItemText may
    // have broken. With b, d changed to z, d, adding m first sorts to d, z and then lands between
    // them.
    if (IsSorted() && !m_bInOrder) SortItems();
    // The base inserts after the last item that is not greater, which is where sorting would move the new one.
    return CListBox::AddString(text, data);
}

int CCoolListBox::InsertString(int index, std::wstring_view text, LPARAM data) {
    // A bad index, -1 and the count among them, appends.
    if (!IsIndex(index)) index = GetCount();
    m_arrItems.insert(m_arrItems.begin() + index,
                      std::make_unique<CCoolListItem>(CCoolListItem{std::wstring(text), static_cast<std::uint32_t>(data)}));
    // Selection marks move with their items, but the current item is kept as an index: 2 becomes 3
    // after an insertion at 1. Without a current item, -1 stays as it is.
    if (m_nCurSel >= index) ++m_nCurSel;
    CheckOrderAt(index);
    ItemsChanged();
    return index;
}

int CCoolListBox::DeleteString(int index) {
    if (!IsIndex(index)) return -1;
    m_arrItems.erase(m_arrItems.begin() + index);
    // A current item behind the deleted one moves up by one place. Deleting the current last of
    // three leaves index 2 with a count of 2, so 1 becomes current; deleting the only item gives
    // -1.
    if (m_nCurSel > index || m_nCurSel == GetCount()) --m_nCurSel;
    ItemsChanged();
    return GetCount();
}

void CCoolListBox::ResetContent() {
    m_arrItems.clear();
    m_bInOrder = true;
    m_nCurSel = -1;
    ItemsChanged();
}

int CCoolListBox::SortItems(int tracked) {
    const auto itemAt = [this](int index) { return IsIndex(index) ? m_arrItems[index].get() : nullptr; };
    // Addresses identify the items across the sort, as only the owning pointers change places. A
    // bad index gives null, which matches no item, so a missing current item stays -1 and a bad
    // `tracked` comes back as -1.
    const CCoolListItem* current = itemAt(m_nCurSel);
    const CCoolListItem* followed = itemAt(tracked);
    std::ranges::stable_sort(m_arrItems,
                             [](const auto& a, const auto& b) { return CompareNoCase(a->text, b->text) < 0; });
    // The current item is followed too, so that the current index and the selected item stay one.
    tracked = -1;
    for (int index = 0; index < GetCount(); ++index) {
        if (m_arrItems[index].get() == current) m_nCurSel = index;
        if (m_arrItems[index].get() == followed) tracked = index;
    }
    m_bInOrder = true;
    ItemsChanged();
    return tracked;
}

void CCoolListBox::CheckOrderAt(int index) {
    // Compares the item only with its neighbours: index 3 tests the pairs 2-3 and 3-4, index 0
    // just 0-1. The flag can only fall here; SortItems and ResetContent raise it. Removing an item
    // cannot break the order, so DeleteString does without this.
    for (int next = std::max(index, 1); m_bInOrder && next <= index + 1 && next < GetCount(); ++next) {
        m_bInOrder = CompareNoCase(m_arrItems[next - 1]->text, m_arrItems[next]->text) <= 0;
    }
}

void CCoolListBox::ItemsChanged() {
    // Indexes may now mean other items, so the hot one is forgotten.
    m_nHotItem = -1;
    UpdateScrollBars();
}

int CCoolListBox::GetText(int index, std::wstring& text) const {
    text = GetText(index);
    return IsIndex(index) ? static_cast<int>(text.size()) : -1;
}

std::wstring CCoolListBox::SetItemText(int index, std::wstring_view text) {
    if (!IsIndex(index)) return {};
    std::wstring former = std::exchange(m_arrItems[index]->text, std::wstring(text));
    CheckOrderAt(index);
    ItemsChanged();
    return former;
}

int CCoolListBox::ToggleSel(int index) {
    if (!IsMultiSelect() || !IsIndex(index)) return -1;
    const bool former = m_arrItems[index]->selected;
    SetSel(index, !former);
    return former;
}

int CCoolListBox::SetItemData(int index, LPARAM data) {
    if (!IsIndex(index)) return -1;
    m_arrItems[index]->data = static_cast<std::uint32_t>(data);
    return index;
}

int CCoolListBox::SetItemDisabled(int index, bool disabled) {
    if (!IsIndex(index)) return -1;
    const bool former = std::exchange(m_arrItems[index]->disabled, disabled);
    Redraw();
    return former;
}

int CCoolListBox::FindString(int startAfter, std::wstring_view text) const {
    // With -1 the search starts at the first item; passing the last hit back finds the next
    // duplicate.
    for (int index = std::max(startAfter + 1, 0); index < GetCount(); ++index) {
        if (EqualsNoCase(m_arrItems[index]->text, text)) return index;
    }
    return -1;
}

int CCoolListBox::SetCurSel(int index) {
    if (index == -1) {
        m_nCurSel = -1;
        // The range 0 to -1 is the whole list, so the marks of a multiple selection go too;
        // SelItemRange also redraws.
        SelItemRange(false, 0, -1);
        return -1;
    }
    if (!IsIndex(index) || index == m_nCurSel) return -1;
    // In a list of multiple selection only the current index moves, and the marks stay as they
    // are.
    if (!IsMultiSelect()) {
        for (const auto& item : m_arrItems) item->selected = false;
        m_arrItems[index]->selected = true;
    }
    m_nCurSel = index;
    Redraw();
    EnsureVisible(index);
    return 1;
}

void CCoolListBox::UserSelect(int index) {
    // After DeleteString the current item may be unselected, and SetCurSel does nothing for the
    // index that is already current, so the mark is set here.
    if (!IsMultiSelect() && IsIndex(index) && index == m_nCurSel) SetSel(index, true);
    CListBox::UserSelect(index);
}

int CCoolListBox::SetSel(int index, bool select) {
    if (!IsIndex(index)) return -1;
    const bool former = std::exchange(m_arrItems[index]->selected, select);
    Redraw();
    return former;
}

int CCoolListBox::GetSelItems(int room, int* buffer) const {
    if (room <= 0 || !buffer) return GetSelCount();
    int written = 0;
    for (int index = 0; index < GetCount() && written < room; ++index) {
        if (m_arrItems[index]->selected) buffer[written++] = index;
    }
    return written;
}

int CCoolListBox::SelItemRange(bool select, int first, int last) {
    if (first < 0) return -1;
    // In a list of five, 0 to -1 becomes 0 to 4 and returns 5. In an empty list `last` becomes -1,
    // the loop does not run and the result for a `first` of 0 is 0.
    if (last == -1 || last >= GetCount()) last = GetCount() - 1;
    for (int index = first; index <= last; ++index) m_arrItems[index]->selected = select;
    Redraw();
    return last - first + 1;
}
