// The tree-list: sorting its rows.
#include <algorithm>
#include <span>

#include "Platform/Os/Text.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/Log.h"

namespace {

using Rows = std::span<XFList_Row*>;

// Takes the leading digits, or the leading other characters, off a text that is not empty.
std::wstring_view TakeRun(std::wstring_view& text) {
    const bool digits = IsDigit(text.front());
    size_t length = 1;
    while (length < text.size() && IsDigit(text[length]) == digits) ++length;
    const std::wstring_view run = text.substr(0, length);
    text.remove_prefix(length);
    return run;
}

int CompareRuns(std::wstring_view a, std::wstring_view b) {
    if (IsDigit(a.front()) && IsDigit(b.front())) {
        while (a.starts_with(L'0')) a.remove_prefix(1);
        while (b.starts_with(L'0')) b.remove_prefix(1);
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

bool IsTotalsRow(const XFList_Row* row) {
    const std::vector<XFList_Item>& cells = row->cells;
    return cells[0].text.starts_with(L"Всего") || cells[0].text.starts_with(L"Итого") ||
           (cells.size() > 1 && cells[1].text.starts_with(L"Итого"));
}

// The standard sorts demand a strict order, which an owner's comparison need not be.
template <class OutOfOrder>
void MergeSort(Rows rows, std::vector<XFList_Row*>& buffer, const OutOfOrder& outOfOrder) {
    if (rows.size() < 2) return;
    const size_t middle = rows.size() / 2;
    MergeSort(rows.first(middle), buffer, outOfOrder);
    MergeSort(rows.subspan(middle), buffer, outOfOrder);

    buffer.assign(rows.begin(), rows.begin() + middle);
    size_t right = middle;
    size_t merged = 0;
    for (XFList_Row* left : buffer) {
        while (right < rows.size() && outOfOrder(*left, *rows[right])) rows[merged++] = rows[right++];
        rows[merged++] = left;
    }
}

}  // namespace

int CFListCtrl::CompareNatural(std::wstring_view a, std::wstring_view b) {
    while (!a.empty() && !b.empty()) {
        if (const int order = CompareRuns(TakeRun(a), TakeRun(b))) return order < 0 ? -1 : 1;
    }
    if (a.empty()) return b.empty() ? 0 : -1;
    return 1;
}

void CFListCtrl::Sort(int column, POSITION parent, bool recursive) {
    LogDebug("CFListCtrl::Sort");
    XFList_Row* found = rows_.Find(parent);
    if (!found || !IsColumn(column)) return;
    SortChildren(*found, column, recursive);
    LinesChanged();
}

void CFListCtrl::Sort(int column, bool descending) {
    LogDebug("CFListCtrl::Sort");
    if (!IsColumn(column)) return;
    columns_[column].descending = descending;
    SetFRedraw(false);
    Sort(column, kRootRow, true);
    SetFRedraw(true, true);
}

void CFListCtrl::SortChildren(XFList_Row& parent, int column, bool recursive) {
    const auto outOfOrder = [&, descending = columns_[column].descending](const XFList_Row& a, const XFList_Row& b) {
        const int order = comparison_ ? comparison_(column, a.handle, b.handle)
                                      : CompareNatural(a.cells[column].text, b.cells[column].text);
        return descending ? order < 0 : order > 0;
    };
    std::vector<XFList_Row*> children = rows_.Children(parent);
    std::vector<XFList_Row*> buffer;
    for (auto first = children.begin(); first != children.end();) {
        const auto totals = std::find_if(first, children.end(), IsTotalsRow);
        MergeSort(Rows(first, totals), buffer, outOfOrder);
        first = std::find_if_not(totals, children.end(), IsTotalsRow);
    }

    XFList_Row* previous = nullptr;
    for (XFList_Row* child : children) {
        rows_.MoveAfter(*child, previous);
        previous = child;
        if (recursive && child->firstChild) SortChildren(*child, column, true);
    }
}

void CFListCtrl::OnHeaderClicked(NMHEADER& click) {
    LogDebug("CFListCtrl::OnHeaderClicked");
    if (!TakeFocus() || !IsColumn(click.iItem)) return;
    Sort(click.iItem, columns_[click.iItem].descending);
    columns_[click.iItem].descending = !columns_[click.iItem].descending;
}
