#include "Shared/Controls/TreeList/FListRows.h"

#include <utility>

const FListRows::Row* FListRows::Find(POSITION handle) const {
    const auto found = rows_.find(handle);
    return found == rows_.end() ? nullptr : &found->second;
}

FListRows::Row* FListRows::Find(POSITION handle) {
    return const_cast<Row*>(std::as_const(*this).Find(handle));
}

const FListRows::Row* FListRows::ChildAt(const Row& parent, int index) const {
    if (index < 0 || index >= parent.childCount) return nullptr;
    if (std::exchange(indexedParent_, &parent) != &parent) {
        indexedChildren_.clear();
        for (const Row* child = parent.firstChild; child; child = child->next) indexedChildren_.push_back(child);
    }
    return indexedChildren_[index];
}

std::vector<FListRows::Row*> FListRows::Children(const Row& parent) {
    std::vector<Row*> children;
    children.reserve(parent.childCount);
    for (Row* child = parent.firstChild; child; child = child->next) children.push_back(child);
    return children;
}

FListRows::Row& FListRows::Insert(Row& parent, Row* after) {
    lastHandle_ = POSITION(lastHandle_.Value() + 1);
    Row& row = rows_[lastHandle_];
    row.handle = lastHandle_;
    row.parent = &parent;
    row.level = parent.level + 1;
    Link(row, after);
    return row;
}

void FListRows::Remove(Row& row) {
    while (row.firstChild) Remove(*row.firstChild);
    Unlink(row);
    rows_.erase(POSITION(row.handle));
}

void FListRows::Clear() {
    rows_.clear();
    Row& root = rows_[kRootRow];
    root.handle = kRootRow;
    root.collapsed = false;
    OrderChanged();
}

void FListRows::MoveAfter(Row& row, Row* after) {
    if (after == &row) return;
    Unlink(row);
    Link(row, after);
}

void FListRows::SetCollapsed(Row& row, bool collapsed) {
    row.collapsed = collapsed;
    linesAreStale_ = true;
}

void FListRows::InsertColumn(int column, int profile) {
    for (auto& [handle, row] : rows_) {
        if (row.parent) row.cells.insert(row.cells.begin() + column, {.profile = profile});
    }
}

void FListRows::RemoveColumn(int column) {
    for (auto& [handle, row] : rows_) {
        if (row.parent) row.cells.erase(row.cells.begin() + column);
    }
}

bool FListRows::IsShown(const Row& row) {
    for (const Row* ancestor = row.parent; ancestor; ancestor = ancestor->parent) {
        if (ancestor->collapsed) return false;
    }
    return row.parent != nullptr;
}

const FListRows::Row* FListRows::ShownAbove(const Row& row) {
    if (!row.previous) return row.level > 1 ? row.parent : nullptr;
    const Row* above = row.previous;
    while (!above->collapsed && above->lastChild) above = above->lastChild;
    return above;
}

const FListRows::Row* FListRows::ShownBelow(const Row& row) {
    if (!row.collapsed && row.firstChild) return row.firstChild;
    for (const Row* ancestor = &row; ancestor; ancestor = ancestor->parent) {
        if (ancestor->next) return ancestor->next;
    }
    return nullptr;
}

const std::vector<const FListRows::Row*>& FListRows::Lines() const {
    if (std::exchange(linesAreStale_, false)) {
        lines_.clear();
        for (const Row* row = ShownBelow(*Find(kRootRow)); row; row = ShownBelow(*row)) {
            row->line = static_cast<int>(lines_.size());
            lines_.push_back(row);
        }
    }
    return lines_;
}

int FListRows::LineOf(const Row& row) const {
    if (!IsShown(row)) return -1;
    Lines();
    return row.line;
}

void FListRows::Link(Row& row, Row* after) {
    Row& parent = *row.parent;
    row.previous = after;
    row.next = after ? after->next : parent.firstChild;
    (row.previous ? row.previous->next : parent.firstChild) = &row;
    (row.next ? row.next->previous : parent.lastChild) = &row;
    ++parent.childCount;
    OrderChanged();
}

void FListRows::Unlink(Row& row) {
    Row& parent = *row.parent;
    (row.previous ? row.previous->next : parent.firstChild) = row.next;
    (row.next ? row.next->previous : parent.lastChild) = row.previous;
    --parent.childCount;
    OrderChanged();
}

void FListRows::OrderChanged() {
    linesAreStale_ = true;
    indexedParent_ = nullptr;
}
