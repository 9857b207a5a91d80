#include "Platform/Windows/Controls/ListBox.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"

struct CListBox::ListBoxData : Data {
    int topIndex = 0;
};

bool CListBox::GetSel(int index) const {
    return IsIndex(index) && (IsMultiSelect() ? Items()[index].selected : index == GetCurSel());
}

void CListBox::SetSel(int index, bool select) {
    if (index == -1) {
        for (ListItem& item : ListState().items) item.selected = select;
    } else if (IsIndex(index)) {
        ListState().items[index].selected = select;
    }
    Invalidate();
}

std::vector<int> CListBox::GetSelItems() const {
    std::vector<int> selected;
    for (int index = 0; index < GetCount(); ++index) {
        if (GetSel(index)) selected.push_back(index);
    }
    return selected;
}

int CListBox::GetTopIndex() const {
    const int index = State<ListBoxData>().topIndex;
    return IsIndex(index) ? index : 0;
}

void CListBox::SetTopIndex(int index) {
    if (IsIndex(index)) State<ListBoxData>().topIndex = index;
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
