// The tree-list: adding, deleting, finding and collapsing rows.
#include "Platform/Os/Text.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/Log.h"

namespace {

POSITION HandleOf(const XFList_Row* row) {
    return row ? row->handle : POSITION();
}

bool IsWithin(const XFList_Row* row, const XFList_Row& ancestor) {
    while (row && row != &ancestor) row = row->parent;
    return row != nullptr;
}

const XFList_Row* Relative(const XFList_Row& row, FListRelation relation) {
    const XFList_Row* ancestor = &row;
    switch (relation) {
        case FLNR_CHILD: return row.firstChild;
        case FLNR_LASTCHILD: return row.lastChild;
        case FLNR_NEXT: return row.next;
        case FLNR_PREVIOUS: return row.previous;
        case FLNR_PARENT: return row.parent;
        case FLNR_NEXTVISIBLE: return !row.parent || FListRows::IsShown(row) ? FListRows::ShownBelow(row) : nullptr;
        case FLNR_PREVIOUSVISIBLE: return FListRows::ShownAbove(row);
        case FLNR_COLLAPSEDPARENT:
            while (ancestor->parent && ancestor->parent->collapsed) ancestor = ancestor->parent;
            return ancestor;
        case FLNR_TOPPARENT:
            while (ancestor->level > 1) ancestor = ancestor->parent;
            return ancestor;
        default: return nullptr;
    }
}

}  // namespace

const XFList_Row* CFListCtrl::FindRow(POSITION row) const {
    return row == kRootRow ? nullptr : rows_.Find(row);
}

XFList_Row* CFListCtrl::RowToChange(POSITION row) {
    UpdateFRow(row);
    return row == kRootRow ? nullptr : rows_.Find(row);
}

void CFListCtrl::UpdateFRow(POSITION row) {
    if (IsFRowVisible(row)) ContentChanged();
}

POSITION CFListCtrl::RowOnLine(int line) const {
    const auto& lines = rows_.Lines();
    return line >= 0 && line < std::ssize(lines) ? lines[line]->handle : POSITION();
}

POSITION CFListCtrl::InsertFRow(POSITION parent, POSITION where, std::wstring_view text, int image, int profile) {
    LogDebug("CFListCtrl::InsertFRow");
    XFList_Row* parentRow = rows_.Find(parent);
    if (!parentRow) return {};
    XFList_Row* after = nullptr;
    if (where != FLIP_FIRST && where != FLIP_SORTED) {
        after = rows_.Find(where);
        if (!after || after->parent != parentRow) after = parentRow->lastChild;
    }

    XFList_Row& row = rows_.Insert(*parentRow, after);
    row.cells.reserve(columns_.size());
    for (const XFList_Column& column : columns_) row.cells.push_back({.profile = column.profile});
    const int mainColumn = std::max(treeColumn_, 0);
    if (IsColumn(mainColumn)) {
        XFList_Item& cell = row.cells[mainColumn];
        cell.text = text;
        cell.image = image;
        if (profile >= 0) cell.profile = profile;
    }
    ShowFRow(row.handle, true, false);
    if (where == FLIP_SORTED) {
        SetFRedraw(false);
        Sort(mainColumn, parent, false);
        SetFRedraw(true);
    }
    UpdateFRow(parent);
    return row.handle;
}

void CFListCtrl::DeleteFRow(POSITION row) {
    LogDebug("CFListCtrl::DeleteFRow");
    DeleteRow(row);
}

// Every step may notify the owner, who may delete the row first.
bool CFListCtrl::DeleteRow(POSITION row) {
    if (!IsValidRow(row)) return true;
    if (IsWithin(FindRow(focusRow_), *rows_.Find(row))) DiscardEditor();
    const HWND handle = GetSafeHwnd();
    const auto isGone = [handle] { return handle != HWND() && !handle; };

    Collapse(row, true);
    if (isGone() || (FindRow(row) && !Notify(FLN_DELETEROW, row))) return false;
    if (row == focusRow_) {
        const POSITION next = GetNextFRow(row, FLNR_NEXT);
        Select(next ? next : GetNextFRow(row, FLNR_PREVIOUSVISIBLE), focusColumn_);
        if (isGone()) return false;
    }
    for (const POSITION child : GetFChildren(row)) {
        if (!DeleteRow(child)) return false;
    }

    if (row == kRootRow) {
        rows_.Clear();
    } else if (XFList_Row* found = rows_.Find(row)) {
        rows_.Remove(*found);
    }
    if (!FindRow(focusRow_)) focusRow_ = {};
    LinesChanged();
    return true;
}

void CFListCtrl::ExchangeFRows(POSITION a, POSITION b) {
    LogDebug("CFListCtrl::ExchangeFRows");
    XFList_Row* first = RowToChange(a);
    XFList_Row* second = RowToChange(b);
    if (!first || !second || first->parent != second->parent) return;
    if (second->next == first) std::swap(first, second);
    XFList_Row* beforeFirst = first->previous;
    rows_.MoveAfter(*first, second);
    rows_.MoveAfter(*second, beforeFirst);
    LinesChanged();
}

bool CFListCtrl::IsValidRow(POSITION row) const {
    return rows_.Find(row) != nullptr;
}

int CFListCtrl::GetFChildCount(POSITION row) const {
    const XFList_Row* found = rows_.Find(row);
    return found ? found->childCount : 0;
}

std::vector<POSITION> CFListCtrl::GetFChildren(POSITION row) const {
    std::vector<POSITION> children;
    const XFList_Row* found = rows_.Find(row);
    for (const XFList_Row* child = found ? found->firstChild : nullptr; child; child = child->next)
        children.push_back(child->handle);
    return children;
}

POSITION CFListCtrl::GetNextFRow(POSITION row, FListRelation relation) const {
    if (relation == FLNR_FIRSTONPAGE) return RowOnLine(std::min(GetTopIndex(), LastLine()));
    if (relation == FLNR_LASTONPAGE) return RowOnLine(std::min(GetTopIndex() + GetCountPerPage(), LastLine()));
    const XFList_Row* found = rows_.Find(row);
    return found ? HandleOf(Relative(*found, relation)) : POSITION();
}

POSITION CFListCtrl::FindIndex(POSITION parent, int index) const {
    const XFList_Row* found = rows_.Find(parent);
    return found ? HandleOf(rows_.ChildAt(*found, index)) : POSITION();
}

POSITION CFListCtrl::FindFRow(POSITION parent, POSITION start, int column, std::wstring_view text,
                              bool ignoreCase) const {
    if (!IsColumn(column)) return {};
    for (const XFList_Row* row = FindRow(start ? start : GetNextFRow(parent, FLNR_CHILD)); row; row = row->next) {
        const std::wstring& cell = row->cells[column].text;
        if (ignoreCase ? EqualsNoCase(cell, text) : cell == text) return row->handle;
    }
    return {};
}

void CFListCtrl::Collapse(POSITION row, bool collapse) {
    LogDebug("CFListCtrl::Collapse");
    XFList_Row* found = rows_.Find(row);
    if (!found || IsCollapsed(row) == collapse) return;
    rows_.SetCollapsed(*found, collapse);
    SetFRedraw(false);
    for (const XFList_Row* child = found->firstChild; child; child = child->next) ShowFRow(child->handle, !collapse, false);
    SetFRedraw(true);
    UpdateFRow(row);
    const bool hidesFocus = collapse && focusRow_ != row && IsWithin(FindRow(focusRow_), *found);
    if (hidesFocus) DiscardEditor();
    if (row != kRootRow && !Notify(FLN_COLLAPSED, row)) return;
    if (hidesFocus && focusRow_ && !IsFRowVisible(focusRow_)) Select(row, focusColumn_);
}

bool CFListCtrl::IsCollapsed(POSITION row) const {
    const XFList_Row* found = rows_.Find(row);
    return found && (found->collapsed || !found->firstChild);
}

bool CFListCtrl::IsFRowVisible(POSITION row) const {
    const XFList_Row* found = FindRow(row);
    return found && FListRows::IsShown(*found);
}

int CFListCtrl::GetFRowListIndex(POSITION row) const {
    const XFList_Row* found = FindRow(row);
    return found ? rows_.LineOf(*found) : -1;
}

int CFListCtrl::GetFRowLevel(POSITION row) const {
    const XFList_Row* found = FindRow(row);
    return found ? found->level : 0;
}

bool CFListCtrl::GetFRowBold(POSITION row) const {
    const XFList_Row* found = FindRow(row);
    return found && found->bold;
}

void CFListCtrl::SetFRowBold(POSITION row, bool bold) {
    if (XFList_Row* found = RowToChange(row)) found->bold = bold;
}

bool CFListCtrl::GetFRowItalic(POSITION row) const {
    const XFList_Row* found = FindRow(row);
    return found && found->italic;
}

void CFListCtrl::SetFRowItalic(POSITION row, bool italic) {
    if (XFList_Row* found = RowToChange(row)) found->italic = italic;
}
