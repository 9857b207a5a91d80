#include "Platform/Windows/Controls/ListBox.h"

#include <utility>

#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"

struct CListBox::ListBoxData : Data {
    int topIndex = 0;
};

int CListBox::GetSel(int index) const {
    if (!IsIndex(index)) return -1;
    return IsMultiSelect() ? Items()[index].selected : index == GetCurSel();
}

int CListBox::SetSel(int index, bool select) {
    int former = -1;
    if (index == -1) {
        for (ListItem& item : ListState().items) item.selected = select;
        former = 0;
    } else if (IsIndex(index)) {
        former = std::exchange(ListState().items[index].selected, select);
    }
    Invalidate();
    return former;
}

std::vector<int> CListBox::GetSelItems() const {
    std::vector<int> selected;
    for (int index = 0; index < GetCount(); ++index) {
        if (GetSel(index) == 1) selected.push_back(index);
    }
    return selected;
}

int CListBox::GetTopIndex() const {
    const int index = State<ListBoxData>().topIndex;
    return IsIndex(index) ? index : 0;
}

int CListBox::SetTopIndex(int index) {
    if (!IsIndex(index)) return -1;
    State<ListBoxData>().topIndex = index;
    return index;
}

void CListBox::UserSelect(int index) {
    if (!IsMultiSelect()) return CItemList::UserSelect(index);
    std::vector<int> selected{index};
    if (HasStyle(LBS_MULTIPLESEL) || IsKeyDown(VK_CONTROL)) {
        selected = GetSelItems();
        if (std::erase(selected, index) == 0) selected.push_back(index);
    }
    UserSelectItems(selected, index);
}

void CListBox::UserSelectItems(const std::vector<int>& selected, int current) {
    SetCurSel(current);
    for (int index : GetSelItems()) SetSel(index, false);
    for (int index : selected) SetSel(index, true);
    NotifyParent(LBN_SELCHANGE);
}

void CListBox::UserDoubleClick() {
    NotifyParent(LBN_DBLCLK);
}

bool CListBox::ScriptDoubleClick() {
    if (GetCurSel() < 0) return false;
    UserDoubleClick();
    return true;
}

std::wstring CListBox::ScriptPrint() const {
    std::vector<std::wstring> lines;
    for (int index = 0; index < GetCount(); ++index) lines.push_back(GetText(index));
    return Join(lines, L"\n");
}

CItemList::Data& CListBox::ListState() const {
    return State<ListBoxData>();
}
