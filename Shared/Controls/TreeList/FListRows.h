// The rows of a tree-list: the tree, its cells and the order in which the rows show. It knows nothing of windows.
// Inserting, moving and removing a row take constant time; the lines are numbered only when somebody asks.
#pragma once

#include <unordered_map>

#include "Shared/Controls/TreeList/FListTypes.h"

struct XFList_Item {
    std::wstring text{};
    int image = -1;
    int profile = -1;
    int data = 0;
    int check = 0;  // off, on or the third state
};

struct XFList_Row {
    std::vector<XFList_Item> cells;
    bool bold = false;
    bool italic = false;
    FListColors colors;

    // The rest is kept by FListRows.
    POSITION handle;
    XFList_Row* parent = nullptr;
    XFList_Row* previous = nullptr;
    XFList_Row* next = nullptr;
    XFList_Row* firstChild = nullptr;
    XFList_Row* lastChild = nullptr;
    int childCount = 0;
    int level = 0;  // 1 at the top
    bool collapsed = true;
    mutable int line = -1;  // when it was last shown
};

class FListRows {
public:
    using Row = XFList_Row;

    FListRows() { Clear(); }
    FListRows(const FListRows&) = delete;
    FListRows& operator=(const FListRows&) = delete;

    // Null for a row that is not there. The root is found too.
    const Row* Find(POSITION handle) const;
    Row* Find(POSITION handle);
    const Row* ChildAt(const Row& parent, int index) const;
    std::vector<Row*> Children(const Row& parent);

    // Without `after` the row becomes the first child.
    Row& Insert(Row& parent, Row* after);
    // Together with its descendants.
    void Remove(Row& row);
    void Clear();
    void MoveAfter(Row& row, Row* after);
    void SetCollapsed(Row& row, bool collapsed);

    void InsertColumn(int column, int profile);
    void RemoveColumn(int column);

    // A row is shown when none of its ancestors is collapsed.
    static bool IsShown(const Row& row);
    static const Row* ShownAbove(const Row& row);
    static const Row* ShownBelow(const Row& row);
    const std::vector<const Row*>& Lines() const;
    // -1 for a row that is not shown.
    int LineOf(const Row& row) const;

private:
    void Link(Row& row, Row* after);
    void Unlink(Row& row);
    void OrderChanged();

    std::unordered_map<POSITION, Row> rows_;
    POSITION lastHandle_ = FLIP_SORTED;

    mutable std::vector<const Row*> lines_;
    mutable bool linesAreStale_ = false;
    // The children of the parent that ChildAt was last asked about.
    mutable const Row* indexedParent_ = nullptr;
    mutable std::vector<const Row*> indexedChildren_;
};
