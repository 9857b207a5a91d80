/*
 * Adds to the item list a text that follows the selection, an edit selection within that text and
 * an open or closed list. Choosing an item stores its text, while typing drops the chosen item.
 * UserEdit and an editable box's OnSetText therefore call the base SetCurSel, because the override
 * would overwrite the text they must keep. Scripts take the same paths as the user and cause the
 * same notifications.
 */
#include "Platform/Windows/Controls/ComboBox.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/StockKeys.h"

struct CComboBox::ComboData : Data {
    TextSelection selection;
    bool dropped = false;
};

int CComboBox::DeleteString(int index) {
    // The base would drop the selection but leave the deleted item's text in the box; going
    // through SetCurSel clears it.
    if (IsIndex(index) && index == GetCurSel()) SetCurSel(-1);
    return CItemList::DeleteString(index);
}

void CComboBox::ResetContent() {
    CItemList::ResetContent();
    StoreWindowText({});
}

int CComboBox::SetCurSel(int index) {
    const int selected = CItemList::SetCurSel(index);
    StoreWindowText(GetText(selected));
    // Has to follow the new text, since the positions are clamped to whatever text is stored.
    SetEditSel(0, -1);
    return selected;
}

TextSelection CComboBox::GetEditSel() const {
    return State<ComboData>().selection.Within(GetWindowText());
}

void CComboBox::SetEditSel(int start, int end) {
    State<ComboData>().selection = TextSelection{start, end}.Within(GetWindowText());
}

void CComboBox::ShowDropDown(bool show) {
    // The new state is stored before the parent is notified, so a handler that asks
    // GetDroppedState gets the new answer.
    if (std::exchange(State<ComboData>().dropped, show) != show) NotifyParent(show ? CBN_DROPDOWN : CBN_CLOSEUP);
}

bool CComboBox::GetDroppedState() const {
    return State<ComboData>().dropped;
}

void CComboBox::UserSelect(int index) {
    const HWND handle = GetSafeHwnd();
    CItemList::UserSelect(index);
    if (handle) ShowDropDown(false);
}

void CComboBox::UserEdit(std::wstring_view text, TextSelection selection) {
    const bool changed = text != GetWindowText();
    StoreWindowText(text);
    SetEditSel(selection.start, selection.end);
    if (!changed) return;
    CItemList::SetCurSel(-1);
    NotifyParent(CBN_EDITCHANGE);
}

UINT CComboBox::OnGetDlgCode() const {
    // While the list is open, the dialog must leave Return, Escape and Tab to OnKeyDown, which
    // closes the list with them.
    return CItemList::OnGetDlgCode() | (GetDroppedState() ? UINT{DLGC_WANTALLKEYS} : 0);
}

bool CComboBox::ScriptSet(std::wstring_view text) {
    if (!IsEditable()) return ScriptChoose(text);
    UserEdit(text, {-1, -1});
    return true;
}

bool CComboBox::ScriptChoose(std::wstring_view text) {
    const HWND handle = GetSafeHwnd();
    ShowDropDown(true);
    const bool chosen = handle && CItemList::ScriptChoose(text);
    if (handle) ShowDropDown(false);
    return chosen;
}

CItemList::Data& CComboBox::ListState() const {
    return State<ComboData>();
}

// The text selects the item that equals it. A box that cannot be edited shows nothing but its items.
void CComboBox::OnSetText() {
    // Keeps the current item if its text already matches: with A, B, A and index 2 current, a
    // search for A would move to 0.
    const int index = GetWindowText() == GetCurText() ? GetCurSel() : FindStringExact(-1, GetWindowText());
    if (IsEditable()) {
        CItemList::SetCurSel(index);
    } else {
        // For an unknown text this puts the current item's text back.
        SetCurSel(index >= 0 ? index : GetCurSel());
    }
}

void CComboBox::OnKeyDown(UINT key) {
    const bool closes = GetDroppedState() && (key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB);
    if (!closes && key != VK_F4) return CItemList::OnKeyDown(key);
    if (!LeftToWidget(*this, WM_KEYDOWN, key)) ShowDropDown(!GetDroppedState());
}

void CComboBox::OnChar(wchar_t character) {
    if (!IsEditable()) return CItemList::OnChar(character);
    if (LeftToWidget(*this, WM_CHAR, character) || character < L' ') return;
    const TextSelection selection = GetEditSel();
    // Typing x over positions 1 to 3 of "abcd" gives "axd" with the caret at 2.
    const int caret = selection.First() + 1;
    UserEdit(Left(GetWindowText(), selection.First()) + character + Mid(GetWindowText(), selection.Last()),
             {caret, caret});
}
