/*
 * Turns the tree of a take-off into nested records for saving, and builds rows from such records
 * again. Saving walks down from the construction groups and copies each row's texts together with
 * its item data. Loading first settles the columns, because the position of every cell depends on
 * the number of consumption groups, and then inserts each group before its children. Opening keeps
 * the numbers, folding and focus of the document, while a merge looks for existing groups by name
 * and numbers what it brings.
 */
#include "Tabulon/TakeOff/TakeOffFile.h"

#include "Platform/Os/Text.h"

namespace tabulon {
namespace {

TsmRow MakeRow(const TakeOffTable& table, POSITION row, std::wstring_view drawingItemFile) {
    const CFListCtrl& list = table.List();
    TsmRow record;
    record.isGroup = table.IsGroupRow(row);
    record.focused = list.GetFocusFRow() == row;
    if (record.isGroup) {
        record.name = table.Text(row, kAssortmentColumn);
        record.collapsed = list.IsCollapsed(row);
    }
    // Blank cells are stored too, because SetCells takes a cell's index in the record as its
    // column number.
    for (int column = 0; column < table.ColumnCount(); ++column) {
        std::wstring text = table.Text(row, column);
        if (column == kAssortmentColumn && text == L".qor") text = drawingItemFile;
        record.cells.push_back({std::move(text), list.GetFItemData(row, column)});
    }
    return record;
}

// The check runs again for every nested group, so a sub-group that is empty or holds only linked
// rows is left out even when its parent is saved.
void AddGroup(const TakeOffTable& table, POSITION group, std::wstring_view drawingItemFile, std::vector<TsmRow>& into) {
    if (!table.HasOwnDataRow(group)) return;
    TsmRow record = MakeRow(table, group, drawingItemFile);
    for (POSITION child : table.Children(group)) {
        if (table.IsTotalsRow(child)) break;
        if (table.IsGroupRow(child)) {
            AddGroup(table, child, drawingItemFile, record.children);
        } else if (!table.IsLinkedRow(child)) {
            record.children.push_back(MakeRow(table, child, drawingItemFile));
        }
    }
    into.push_back(std::move(record));
}

// Carries out one load; the counter of added rows runs on through the nested groups.
class Loader {
public:
    Loader(TakeOffTable& table, const TsmDocument& document, TsmLoad mode)
        : table_(table), list_(table.List()), document_(document), mode_(mode) {}

    int Load() {
        if (mode_ == TsmLoad::kOpen) {
            // Deletes every row as well, so it has to come before any group is loaded.
            table_.SetupColumns(document_.groups);
            for (int column = 0; column < table_.ColumnCount(); ++column) {
                if (document_.widths[column] > 0) list_.SetColumnWidth(column, document_.widths[column]);
            }
        } else if (document_.groups > table_.Groups()) {
            table_.AddConsumptionGroups(document_.groups);
        }
        POSITION focused;
        for (const TsmRow& konstr : document_.konstrs) {
            const POSITION group = LoadGroup(konstr, kRootRow);
            if (konstr.focused) focused = group;
            // Has to follow LoadGroup, which writes the number from the file into the cell. A
            // group that was already there gets its number from its place again as well.
            if (NumbersGroups()) table_.RenumberFrom(group);
        }
        // Waits until all rows are in. A focus column of -1, meaning no focus was saved, becomes
        // column 0.
        if (mode_ == TsmLoad::kOpen && focused) list_.Select(focused, std::max(document_.focusColumn, 0), true);
        return added_;
    }

private:
    bool Opening() const { return mode_ == TsmLoad::kOpen; }
    // Rows that join a table take their numbers from their place in it. A file of groups numbers each construction
    // group it brings and keeps the numbers within; a flat file of the oldest versions numbers every row it brings.
    bool NumbersEveryRow() const { return !Opening() && document_.version <= 2; }
    bool NumbersGroups() const { return !Opening() && document_.version > 2; }

    void SetCells(POSITION row, const TsmRow& record) {
        for (int column = 0; column < static_cast<int>(record.cells.size()); ++column) {
            const int target = MapTsmColumn(column, document_.groups, table_.Groups());
            if (target < 0) continue;
            table_.SetText(row, target, record.cells[column].text);
            list_.SetFItemData(row, target, record.cells[column].data);
        }
    }

    // A group of the same name is taken under the same parent when merging; a nested sub-group is looked for under
    // its own parent.
    POSITION LoadGroup(const TsmRow& record, POSITION parent) {
        // Opening never searches, so two groups of the same name in a document stay two groups.
        POSITION group = Opening() ? POSITION{} : table_.FindChildByName(record.name, parent);
        if (!group) group = table_.InsertGroupRow(FLIP_LAST, false, parent);
        SetCells(group, record);
        // The cells just copied include the assortment column; the record's name is written after
        // them and wins.
        table_.SetText(group, kAssortmentColumn, record.name);
        if (NumbersEveryRow()) table_.RenumberFrom(group);
        for (const TsmRow& child : record.children) {
            if (child.isGroup) {
                LoadGroup(child, group);
                continue;
            }
            const POSITION row = table_.InsertDataRow(group, FLIP_LAST, mode_ == TsmLoad::kLinked);
            // Counts data rows only; groups brought by the file do not show in the result.
            ++added_;
            SetCells(row, child);
            if (NumbersEveryRow()) table_.RenumberFrom(row);
        }
        if (Opening()) {
            // SetGroupImage picks the open or closed picture from the collapsed state, so the
            // state is set first.
            list_.Collapse(group, record.collapsed);
            table_.SetGroupImage(group);
        }
        return group;
    }

    TakeOffTable& table_;
    CFListCtrl& list_;
    const TsmDocument& document_;
    TsmLoad mode_;
    int added_ = 0;
};

}  // namespace

TsmDocument MakeTsmDocument(const TakeOffTable& table, std::wstring_view drawingItemFile) {
    const CFListCtrl& list = table.List();
    TsmDocument document;
    document.columns = table.ColumnCount();
    document.groups = table.Groups();
    document.focusColumn = list.GetFocusFRow() ? list.GetFocusFColumn() : -1;
    for (int column = 0; column < document.columns; ++column) document.widths.push_back(list.GetColumnWidth(column));
    const std::vector<POSITION> top = table.Children(kRootRow);
    // Counts all top rows, including the grand totals row and groups that AddGroup leaves out, so
    // it can exceed the number of saved groups.
    document.topCount = static_cast<int>(top.size());
    for (POSITION row : top) {
        if (table.IsGroupRow(row)) AddGroup(table, row, drawingItemFile, document.konstrs);
    }
    return document;
}

int LoadTsmDocument(TakeOffTable& table, const TsmDocument& document, TsmLoad mode) {
    return Loader(table, document, mode).Load();
}

int MapTsmColumn(int column, int fileGroups, int tableGroups) {
    const int fileColumns = 5 * fileGroups + 9;
    if (column < 0 || column >= fileColumns) return -1;
    if (column < 6) return column;
    // The last three columns keep their distance from the end: from one group to two, the total
    // moves from 11 to 11 - 14 + 19 = 16.
    if (column >= fileColumns - 3) return column - fileColumns + 5 * tableGroups + 9;
    const int group = (column - 6) / 5;
    // Group columns keep their index when the table has that group. Column 16 of a file with three
    // groups belongs to group 2, which a table with two groups lacks, so it gives -1.
    return group < tableGroups ? column : -1;
}

}  // namespace tabulon
