// The items and the selection.
#include "Shared/Controls/ListBox/CoolListBox.h"

#include <algorithm>

#include "Platform/Os/Text.h"
#include "Platform/Windows/Graphics/SystemColors.h"

namespace {

// In the order of CCoolListBox::Color.
constexpr std::array<SystemColor, CCoolListBox::kColorCount> kUsualColors{
    COLOR_WINDOWTEXT,   COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHTTEXT, COLOR_BTNSHADOW,  // texts
    COLOR_WINDOW,       COLOR_WINDOW,    COLOR_HIGHLIGHT,     COLOR_HIGHLIGHT,     COLOR_WINDOW,     // backgrounds
    COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT,   COLOR_BTNSHADOW,     COLOR_3DDKSHADOW,                      // the frame
    COLOR_BTNFACE,      COLOR_WINDOWTEXT};

}  // namespace

CCoolListBox::CCoolListBox() {
    std::ranges::transform(kUsualColors, m_clr.begin(), GetSysColor);
    OnMessage(WM_SETREDRAW, [this](WPARAM redraw, LPARAM) -> LRESULT {
        SetRedraw(redraw != 0);
        return 0;
    });
}

void CCoolListBox::PreSubclassWindow() {
    EnsureChildren();
    OnEnable(IsWindowEnabled());
    for (const ListItem& ofTemplate : Items()) AddString(ofTemplate.text, ofTemplate.data);
    UpdateScrollBars();
}

void CCoolListBox::OnDestroy() {
    m_wndTip.DestroyWindow();
    SetCurSel(-1);
    m_nHotItem = -1;
    m_vertical.position = 0;
}

int CCoolListBox::AddString(std::wstring_view text, LPARAM data) {
    if (IsSorted() && !m_bInOrder) SortItems();
    return CListBox::AddString(text, data);
}

int CCoolListBox::InsertString(int index, std::wstring_view text, LPARAM data) {
    if (!IsIndex(index)) index = GetCount();
    m_arrItems.insert(m_arrItems.begin() + index,
                      std::make_unique<CCoolListItem>(CCoolListItem{std::wstring(text), data}));
    if (m_nCurSel >= index) ++m_nCurSel;
    CheckOrderAt(index);
    ItemsChanged();
    return index;
}

int CCoolListBox::DeleteString(int index) {
    if (!IsIndex(index)) return -1;
    m_arrItems.erase(m_arrItems.begin() + index);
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

void CCoolListBox::SortItems() {
    const CCoolListItem* current = IsIndex(m_nCurSel) ? m_arrItems[m_nCurSel].get() : nullptr;
    std::ranges::stable_sort(m_arrItems,
                             [](const auto& a, const auto& b) { return CompareNoCase(a->text, b->text) < 0; });
    for (int index = 0; index < GetCount(); ++index) {
        if (m_arrItems[index].get() == current) m_nCurSel = index;
    }
    m_bInOrder = true;
    ItemsChanged();
}

void CCoolListBox::CheckOrderAt(int index) {
    for (int next = std::max(index, 1); m_bInOrder && next <= index + 1 && next < GetCount(); ++next) {
        m_bInOrder = CompareNoCase(m_arrItems[next - 1]->text, m_arrItems[next]->text) <= 0;
    }
}

void CCoolListBox::ItemsChanged() {
    m_nHotItem = -1;
    UpdateScrollBars();
}

void CCoolListBox::SetItemText(int index, std::wstring_view text) {
    if (!IsIndex(index)) return;
    m_arrItems[index]->text = text;
    CheckOrderAt(index);
    ItemsChanged();
}

int CCoolListBox::ToggleSel(int index) {
    if (!IsMultiSelect() || !IsIndex(index)) return -1;
    const bool former = m_arrItems[index]->selected;
    SetSel(index, !former);
    return former;
}

void CCoolListBox::SetItemData(int index, LPARAM data) {
    if (IsIndex(index)) m_arrItems[index]->data = data;
}

void CCoolListBox::SetItemDisabled(int index, bool disabled) {
    if (IsIndex(index)) m_arrItems[index]->disabled = disabled;
    Redraw();
}

int CCoolListBox::FindString(int startAfter, std::wstring_view text) const {
    for (int index = std::max(startAfter + 1, 0); index < GetCount(); ++index) {
        if (EqualsNoCase(m_arrItems[index]->text, text)) return index;
    }
    return -1;
}

int CCoolListBox::SetCurSel(int index) {
    if (index != -1 && !IsIndex(index)) return m_nCurSel;
    if (index == -1 || !IsMultiSelect()) SetSel(-1, false);
    m_nCurSel = index;
    if (index == -1) return m_nCurSel;
    if (!IsMultiSelect()) SetSel(index);
    EnsureVisible(index);
    return m_nCurSel;
}

void CCoolListBox::SetSel(int index, bool select) {
    if (index == -1) {
        for (const auto& item : m_arrItems) item->selected = select;
    } else if (IsIndex(index)) {
        m_arrItems[index]->selected = select;
    }
    Redraw();
}

int CCoolListBox::SelItemRange(bool select, int first, int last) {
    if (first < 0) return -1;
    if (last == -1 || last >= GetCount()) last = GetCount() - 1;
    for (int index = first; index <= last; ++index) SetSel(index, select);
    return std::max(last - first + 1, 0);
}
