/*
 * Keeps the items, the current index and a revision count in one state object that the derived
 * class supplies through ListState. Insertions and deletions shift the current index so that it
 * stays on the same item, and raise the revision. SetCurSel changes the selection quietly, whereas
 * keys, typed characters and scripts go through UserSelect, which calls it and then notifies the
 * parent. Both are virtual, so these calls reach a derived class's version.
 */
#include "Platform/Windows/Controls/ItemList.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/StockKeys.h"

namespace {

using TextTest = bool (*)(std::wstring_view itemText, std::wstring_view text);

int Search(const CItemList& list, int startAfter, std::wstring_view text, TextTest matches) {
    const int count = list.GetCount();
    // The search wraps and reaches the starting item last: of five items, startAfter 3 gives the
    // order 4, 0, 1, 2, 3. A startAfter outside the list begins at 0.
    const int first = startAfter >= 0 && startAfter < count ? startAfter + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (matches(list.GetText(index), text)) return index;
    }
    return -1;
}

}  // namespace

int CItemList::AddString(std::wstring_view text, LPARAM data) {
    // A binary search by hand: items put in with InsertString may be out of order.
    int high = GetCount();
    // An unsorted list skips the loop and appends. Equal texts go after those already there:
    // adding c to a, c, c, e tries index 2, then 3, and inserts at 3.
    for (int low = IsSorted() ? 0 : high; low < high;) {
        const int middle = (low + high) / 2;
        if (CompareNoCase(text, GetText(middle)) < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return InsertString(high, text, data);
}

int CItemList::InsertString(int index, std::wstring_view text, LPARAM data) {
    if (!IsWindow()) return -1;
    if (!IsIndex(index)) index = GetCount();
    Data& state = ListState();
    state.items.insert(state.items.begin() + index, {std::wstring(text), data});
    // The current item moves up one place when something goes in at or before it; -1 is below
    // every valid index and stays.
    if (state.current >= index) ++state.current;
    ++state.revision;
    Invalidate();
    return index;
}

int CItemList::DeleteString(int index) {
    if (!IsIndex(index)) return -1;
    Data& state = ListState();
    state.items.erase(state.items.begin() + index);
    // Deleting the current item leaves none selected; its neighbour does not take over.
    if (state.current >= index) state.current = state.current == index ? -1 : state.current - 1;
    ++state.revision;
    Invalidate();
    return GetCount();
}

void CItemList::ResetContent() {
    Data& state = ListState();
    state.items.clear();
    state.current = -1;
    ++state.revision;
    Invalidate();
}

int CItemList::GetCount() const {
    return static_cast<int>(Items().size());
}

std::wstring CItemList::GetText(int index) const {
    return IsIndex(index) ? Items()[index].text : std::wstring();
}

LPARAM CItemList::GetItemData(int index) const {
    return IsIndex(index) ? Items()[index].data : -1;
}

int CItemList::SetItemData(int index, LPARAM data) {
    if (!IsIndex(index)) return -1;
    // The revision stays as it is, since neither a text nor the order changes.
    ListState().items[index].data = data;
    return index;
}

void CItemList::SetItemSwatch(int index, COLORREF color) {
    if (!IsIndex(index)) return;
    ListState().items[index].swatch = color;
    ++ListState().revision;
}

int CItemList::GetCurSel() const {
    return ListState().current;
}

int CItemList::SetCurSel(int index) {
    Invalidate();
    return ListState().current = IsIndex(index) ? index : -1;
}

int CItemList::FindString(int startAfter, std::wstring_view prefix) const {
    return Search(*this, startAfter, prefix, StartsWithNoCase);
}

int CItemList::FindStringExact(int startAfter, std::wstring_view text) const {
    return Search(*this, startAfter, text, EqualsNoCase);
}

int CItemList::SelectString(int startAfter, std::wstring_view prefix) {
    const int index = FindString(startAfter, prefix);
    // Without a match the old selection remains.
    if (index >= 0) SetCurSel(index);
    return index;
}

int CItemList::FindItemData(LPARAM data) const {
    for (int index = 0; index < GetCount(); ++index) {
        if (GetItemData(index) == data) return index;
    }
    return -1;
}

const std::vector<ListItem>& CItemList::Items() const {
    return ListState().items;
}

unsigned CItemList::ItemsRevision() const {
    return ListState().revision;
}

void CItemList::UserSelect(int index) {
    // Comes first, so that a parent asking for the selection on LBN_SELCHANGE gets the new one.
    SetCurSel(index);
    NotifyParent(LBN_SELCHANGE);
}

bool CItemList::ScriptChoose(std::wstring_view text) {
    // The exact text is tried first, so that items differing just in case or outer spaces can be
    // told apart: with ok and OK in the list, "OK" picks index 1, not 0.
    int index =
        Search(*this, -1, text, [](std::wstring_view item, std::wstring_view wanted) { return item == wanted; });
    if (index < 0) {
        index = Search(*this, -1, Trim(text), [](std::wstring_view item, std::wstring_view wanted) {
            return EqualsNoCase(Trim(item), wanted);
        });
    }
    if (index >= 0) UserSelect(index);
    return index >= 0;
}

void CItemList::OnSetFocus(CWnd*) {
    NotifyParent(LBN_SETFOCUS);
}

void CItemList::OnKillFocus(CWnd*) {
    NotifyParent(LBN_KILLFOCUS);
}

void CItemList::OnKeyDown(UINT key) {
    if (LeftToWidget(*this, WM_KEYDOWN, key)) return;
    int index = -1;
    // A list box that stands on no item stands on its first, and either arrow chooses that one, as a list box's own
    // keys do; a closed combo box has nothing above no choice.
    const bool fromNone = GetCurSel() < 0 && Kind() == WindowKind::ListBox;
    switch (key) {
        case VK_UP: index = fromNone ? 0 : GetCurSel() - 1; break;
        case VK_DOWN: index = GetCurSel() + 1; break;
        case VK_HOME: index = 0; break;
        case VK_END: index = GetCount() - 1; break;
        default: return CWnd::OnKeyDown(key);
    }
    // Up on the first item gives -1 and Down on the last gives the count; both fail IsIndex, so
    // the selection stops at the ends and nothing is reported.
    if (IsIndex(index) && index != GetCurSel()) UserSelect(index);
}

void CItemList::OnChar(wchar_t character) {
    if (LeftToWidget(*this, WM_CHAR, character) || character <= L' ') return;
    // Searching on from the current item lets a repeated key step through the matches: with Ann,
    // Bob, Al, the letter a goes from 0 to 2 and then back to 0.
    if (const int index = FindString(GetCurSel(), {&character, 1}); index >= 0) UserSelect(index);
}
