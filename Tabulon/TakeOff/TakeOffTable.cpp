// The columns and rows of the take-off: how each kind of row is made, told apart, found and numbered.
#include "Tabulon/TakeOff/TakeOffTable.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace tabulon {
namespace {

struct ColumnSpec {
    const wchar_t* caption;
    int width;
    ColumnFormat format;
};

// A column's place in these arrays is its role: the leading ones follow TakeOffColumn from 0, the
// group columns follow it from kPosColumn, and the trailing ones are the total, area and note that
// are addressed from the end.
constexpr ColumnSpec kLeadingColumns[] = {{L"№", 65, LVCFMT_RIGHT},    {L"Сортамент", 90, LVCFMT_LEFT},
                                          {L"Сталь", 70, LVCFMT_LEFT}, {L"Профиль", 70, LVCFMT_LEFT},
                                          {L"ГОСТ", 70, LVCFMT_LEFT},  {L"Номер", 60, LVCFMT_LEFT}};
constexpr ColumnSpec kGroupColumns[] = {{L"№ поз", 60, LVCFMT_LEFT},
                                        {L"кг.", 60, LVCFMT_LEFT},
                                        {L"м / м2", 60, LVCFMT_LEFT},
                                        {L"Кол", 60, LVCFMT_LEFT},
                                        {L"Масса", 60, LVCFMT_RIGHT}};
constexpr ColumnSpec kTrailingColumns[] = {
    {L"Итог, т.", 90, LVCFMT_RIGHT}, {L"Площадь, м2", 90, LVCFMT_RIGHT}, {L"Примечание", 90, LVCFMT_LEFT}};

}  // namespace

// Leaves groups_ as it was, so ColumnCount() does not match the list again until SetupColumns has
// run.
void TakeOffTable::ClearTable() {
    list_.DeleteFRow(kRootRow);
    while (list_.GetFColumnCount() > 0) list_.DeleteFColumn(-1);
    list_.UseMergedHeader().ClearMergedCells();
}

void TakeOffTable::SetupColumns(int groups) {
    ClearTable();
    // The profiles are made once and kept, since SetupColumns runs again whenever a document is
    // opened.
    if (profileEdit < 0) {
        profileEdit = list_.AddControlProfile(FLCP_EDIT);
        profileButton = list_.AddControlProfile(FLCP_BUTTON);
        profileEditButton = list_.AddControlProfile(FLCP_EDIT | FLCP_BUTTON);
        profileEditCheck = list_.AddControlProfile(FLCP_EDIT | FLCP_CHECKBOX);
    }
    // The nine fixed columns go in first, which matches ColumnCount() for 0 groups;
    // AddConsumptionGroups then pushes the groups in between them.
    groups_ = 0;
    for (const ColumnSpec& column : kLeadingColumns)
        list_.InsertFColumn(-1, column.caption, column.width, column.format);
    for (const ColumnSpec& column : kTrailingColumns)
        list_.InsertFColumn(-1, column.caption, column.width, column.format);
    AddConsumptionGroups(std::max(groups, 1));
    // TotalColumn() and AreaColumn() depend on groups_, so the colours have to wait until the
    // groups are in.
    list_.SetColor(FLCF_COLUMN, {}, TotalColumn(), FLCOLOR_DEFAULT, kGroupColor);
    list_.SetColor(FLCF_COLUMN, {}, AreaColumn(), FLCOLOR_DEFAULT, kGroupColor);
    list_.SetTreeColumn(kAssortmentColumn);
    SetKindCaptions();
}

// The argument is the number of groups wanted in the end, not how many to add; a number not above
// the present one adds nothing. The merged header cells are cleared and built anew in either case.
void TakeOffTable::AddConsumptionGroups(int groups) {
    CSortHeaderCtrl& header = list_.UseMergedHeader();
    header.ClearMergedCells();
    // Collects the data rows at every depth once, before columns are added. Their order is of no
    // importance here.
    const std::vector<POSITION> dataRows = [this] {
        std::vector<POSITION> rows;
        std::vector<POSITION> pending = Children(kRootRow);
        while (!pending.empty()) {
            const POSITION row = pending.back();
            pending.pop_back();
            if (IsDataRow(row)) rows.push_back(row);
            for (POSITION child : Children(row)) pending.push_back(child);
        }
        return rows;
    }();
    for (; groups_ < groups; ++groups_) {
        // With one group present the new one takes columns 11 to 15, and the total moves from 11
        // to 16.
        const int first = 6 + 5 * groups_;
        for (int i = 0; i < 5; ++i) {
            const ColumnSpec& spec = kGroupColumns[i];
            list_.InsertFColumn(first + i, spec.caption, spec.width, spec.format);
        }
        list_.SetColor(FLCF_COLUMN, {}, first + 4, FLCOLOR_DEFAULT, kGroupColor);
        for (POSITION row : dataRows) {
            // Linked rows get no edit profiles, just as InsertDataRow gives them none.
            if (IsLinkedRow(row)) continue;
            list_.SetFItemProfile(row, first, profileEditButton);
            for (int i = 1; i < 4; ++i) list_.SetFItemProfile(row, first + i, profileEdit);
        }
    }
    for (int group = 0; group < groups_; ++group) header.AddMergedCell(6 + 5 * group, 10 + 5 * group, L"Расход");
}

void TakeOffTable::SetKindCaptions() {
    // Between ClearTable and the end of SetupColumns the list has other columns than ColumnCount()
    // says, and the captions would land on wrong ones.
    if (list_.GetFColumnCount() != ColumnCount()) return;
    const wchar_t* total = numbers_.kind == kCableNeeds ? L"Итог, м." : numbers_.tonnes ? L"Итог, т." : L"Итог, кг.";
    list_.SetFColumnText(TotalColumn(), total);
    // This is the mass column of the last consumption group, which holds count times length for
    // cables.
    list_.SetFColumnText(ColumnCount() - 4, numbers_.kind == kCableNeeds ? L"Длина, м." : L"Масса");
}

// A group row is bold and has an image in the assortment column, a totals row is bold without one,
// and a data row is not bold. Changing either mark on a row therefore changes its kind for all the
// code here.
bool TakeOffTable::IsGroupRow(POSITION row) const {
    return row && row != kRootRow && list_.GetFRowBold(row) && list_.GetFItemImage(row, kAssortmentColumn) != -1;
}

bool TakeOffTable::IsTotalsRow(POSITION row) const {
    return row && row != kRootRow && list_.GetFRowBold(row) && list_.GetFItemImage(row, kAssortmentColumn) == -1;
}

bool TakeOffTable::IsSubGroupRow(POSITION row) const {
    return IsGroupRow(row) && Parent(row) != kRootRow;
}

bool TakeOffTable::IsDataRow(POSITION row) const {
    return row && row != kRootRow && list_.IsValidRow(row) && !list_.GetFRowBold(row);
}

void TakeOffTable::RemoveTotalsRow(POSITION row) {
    if (const POSITION last = list_.GetNextFRow(row, FLNR_LASTCHILD); IsTotalsRow(last)) list_.DeleteFRow(last);
}

// The mass, total and area cells get no profile, as RecalculateRow writes them.
void TakeOffTable::SetDataRowProfiles(POSITION row) {
    list_.SetFItemProfile(row, kNumberColumn, profileEditCheck);
    for (int column = kAssortmentColumn; column <= kIddColumn; ++column)
        list_.SetFItemProfile(row, column, profileButton);
    list_.SetFItemProfile(row, NoteColumn(), profileEdit);
    for (int group = 0; group < groups_; ++group) {
        list_.SetFItemProfile(row, GroupColumn(group, kPosColumn), profileEditButton);
        for (TakeOffColumn column : {kPieceMassColumn, kLengthColumn, kCountColumn}) {
            list_.SetFItemProfile(row, GroupColumn(group, column), profileEdit);
        }
    }
}

// Returns null for a null or invalid parent and when the list inserts nothing. Appending deletes
// the parent's totals row, so the columns have to be recalculated afterwards.
POSITION TakeOffTable::InsertDataRow(POSITION parent, POSITION where, bool linked) {
    if (!parent || (parent != kRootRow && !list_.IsValidRow(parent))) return {};
    if (where == FLIP_LAST) RemoveTotalsRow(parent);
    const POSITION row = list_.InsertFRow(parent, where);
    if (!row) return {};
    if (linked) {
        // Italics are the mark by which IsLinkedRow knows the row, and through it what is left out
        // when saving.
        list_.SetFRowItalic(row, true);
    } else {
        SetDataRowProfiles(row);
    }
    // Only rows whose parent is itself a sub-group get this colour; direct children of a
    // construction group do not.
    if (parent != kRootRow && Parent(parent) != kRootRow) SetRowColor(row, kSubRowColor);
    modified = true;
    return row;
}

POSITION TakeOffTable::InsertGroupRow(POSITION where, bool expanded, POSITION parent) {
    if (!parent || (parent != kRootRow && !list_.IsValidRow(parent))) return {};
    // Unlike InsertDataRow, this keeps the totals row and places the group behind the row before
    // it. If the totals row is the only child, there is no such row and the group goes first.
    if (where == FLIP_LAST && list_.GetFChildCount(parent) > 0) {
        const POSITION last = list_.GetNextFRow(parent, FLNR_LASTCHILD);
        where = IsTotalsRow(last) ? list_.GetNextFRow(last, FLNR_PREVIOUS) : last;
        if (!where) where = FLIP_FIRST;
    }
    const POSITION row = list_.InsertFRow(parent, where);
    if (!row) return {};
    for (int column : {int{kNumberColumn}, int{kAssortmentColumn}, int{kCountColumn}, NoteColumn()}) {
        list_.SetFItemProfile(row, column, profileEdit);
    }
    list_.SetFRowBold(row, true);
    if (parent == kRootRow) {
        SetRowColor(row, kGroupColor);
    } else {
        SetRowColor(row, kSubGroupColor);
        list_.SetFItemProfile(row, kNumberColumn, profileEditCheck);
    }
    // Until the image is set, the bold row counts as a totals row. It must be in place before
    // SetGroupImage, which ignores anything but groups.
    list_.SetFItemImage(row, kAssortmentColumn, parent == kRootRow ? kImageGroupClosed : kImageItemClosed);
    // An expanded group starts with one data row, numbered 1 because it has no previous sibling,
    // and the selection moves to its assortment cell.
    if (expanded) {
        const POSITION first = InsertDataRow(row, FLIP_LAST);
        RenumberFrom(first);
        list_.Collapse(row, false);
        list_.Select(first, kAssortmentColumn, false);
    }
    SetGroupImage(row);
    modified = true;
    return row;
}

void TakeOffTable::SetGroupImage(POSITION row) {
    if (!IsGroupRow(row)) return;
    const bool open = !list_.IsCollapsed(row);
    if (Parent(row) == kRootRow) {
        list_.SetFItemImage(row, kAssortmentColumn, open ? kImageGroupOpen : kImageGroupClosed);
    } else {
        list_.SetFItemImage(row, kAssortmentColumn, open ? kImageItemOpen : kImageItemClosed);
    }
}

// Does not look for an existing totals row; SumGroup and RecalculateAllColumns do that before they
// call it.
POSITION TakeOffTable::InsertTotalsRow(POSITION parent) {
    const POSITION row = list_.InsertFRow(parent, FLIP_LAST);
    if (!row) return {};
    list_.SetFRowBold(row, true);
    if (parent == kRootRow) {
        SetText(row, kNumberColumn, kGrandTotalsText);
        SetRowColor(row, kGrandTotalsColor);
    } else {
        SetText(row, kAssortmentColumn, kSubtotalsText);
        SetRowColor(row, Parent(parent) == kRootRow ? kGroupTotalsColor : kSubGroupTotalsColor);
    }
    return row;
}

// The item data must travel with the texts, since the unit mass and the area factor are kept
// there. Bold, italics, images and profiles are not copied.
void TakeOffTable::CopyCells(POSITION from, POSITION to) {
    for (int column = 0; column < list_.GetFColumnCount(); ++column) {
        SetText(to, column, Text(from, column));
        list_.SetFItemData(to, column, list_.GetFItemData(from, column));
    }
}

void TakeOffTable::RenumberFrom(POSITION row) {
    if (!row) return;
    const POSITION previous = list_.GetNextFRow(row, FLNR_PREVIOUS);
    // Counted wider than the cells, so that a number typed as the largest integer still has a next one.
    int64_t number = previous ? int64_t{ToInt(Text(previous, kNumberColumn))} + 1 : 1;
    SetText(row, kNumberColumn, std::to_wstring(number));
    for (POSITION next = list_.GetNextFRow(row, FLNR_NEXT); next && !IsTotalsRow(next);
         next = list_.GetNextFRow(next, FLNR_NEXT)) {
        // Stops at the first gap. A row inserted after 2 and before 3, 4, 9 becomes 3, the next
        // two become 4 and 5, and 9 stays.
        if (ToInt(Text(next, kNumberColumn)) != number) break;
        SetText(next, kNumberColumn, std::to_wstring(++number));
    }
}

void TakeOffTable::RenumberChildren(POSITION row) {
    const std::wstring prefix = row == kRootRow ? L"" : Text(row, kNumberColumn) + L".";
    int number = 0;
    for (POSITION child : Children(row)) {
        if (IsTotalsRow(child)) continue;
        // The child's number is written before the recursion, because it is the prefix one level
        // down: group 2 gives "2.1", and a sub-group there "2.1.1".
        SetText(child, kNumberColumn, prefix + std::to_wstring(++number));
        if (IsGroupRow(child)) RenumberChildren(child);
    }
    modified = true;
}

POSITION TakeOffTable::FindChildByName(std::wstring_view name, POSITION parent) const {
    for (POSITION child : Children(parent)) {
        if (IsGroupRow(child) && Text(child, kAssortmentColumn) == name) return child;
    }
    return {};
}

// Looks two levels deep only; a sub-group inside another sub-group is not found. The first match
// in tree order wins.
POSITION TakeOffTable::FindGroupByName(std::wstring_view name) const {
    for (POSITION top : Children(kRootRow)) {
        if (IsTotalsRow(top)) continue;
        if (Text(top, kAssortmentColumn) == name) return top;
        for (POSITION child : Children(top)) {
            if (IsGroupRow(child) && Text(child, kAssortmentColumn) == name) return child;
        }
    }
    return {};
}

// Compares the position of the first consumption group only, among direct children; group rows can
// match too.
POSITION TakeOffTable::FindRowByPosition(POSITION group, std::wstring_view position) const {
    for (POSITION child : Children(group)) {
        if (!IsTotalsRow(child) && Text(child, kPosColumn) == position) return child;
    }
    return {};
}

bool TakeOffTable::HasOwnDataRow(POSITION row) const {
    for (POSITION child : Children(row)) {
        // Groups are searched to any depth, and the first own row ends the search. Totals rows are
        // neither groups nor data rows, so they never count.
        if (IsGroupRow(child) ? HasOwnDataRow(child) : IsDataRow(child) && !IsLinkedRow(child)) return true;
    }
    return false;
}

}  // namespace tabulon
