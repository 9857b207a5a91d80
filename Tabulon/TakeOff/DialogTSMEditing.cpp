// The commands that edit the take-off's tree: rows and groups, marks, the clipboard, moving, the database choice and
// the edits made in the cells.
#include <cmath>

#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/DialogDicti.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/TakeOffClipboard.h"

namespace tabulon {

// Edits the take-off's tree in response to commands and cell events. Most commands start from the
// focused row or from the check marks in the number column, then change rows through table_ and
// list_. Copying turns marked rows into text, and pasting feeds the parsed text back through
// AddSubGroup and AddRow, so pasted rows land where those two would put new ones. Moving a group
// to another parent is a copy followed by deleting the original. The database choice fills rows
// from one chosen element and keeps it in lastChoice_ as the starting point for the next choice.
POSITION CDialogTSM::AddRow() {
    const POSITION focus = list_.GetFocusFRow();
    if (!focus || table_.IsTotalsRow(focus)) {
        MessageBox(L"Не указана группа конструкций");
        return {};
    }
    // A focused construction takes the new row as its first child. From any other row the new one
    // goes directly after it, under the same parent.
    const POSITION row = table_.IsConstructionGroup(focus) ? table_.InsertDataRow(focus, FLIP_FIRST)
                                                           : table_.InsertDataRow(table_.Parent(focus), focus);
    if (!row) return {};
    table_.RenumberFrom(row);
    list_.Select(row, kAssortmentColumn);
    return row;
}

// Next to a subtotal row the new sub-group goes above it, where it is summed and saved.
POSITION CDialogTSM::AddSubGroup(bool expanded) {
    // The new group becomes the first child of a focused construction, or a neighbour of a focused
    // row that lies deeper. With no focus, or with focus on another top-level row, there is no
    // construction to put it in and the command stops.
    const POSITION focus = list_.GetFocusFRow();
    POSITION group;
    if (table_.IsConstructionGroup(focus)) {
        group = table_.InsertGroupRow(FLIP_FIRST, expanded, focus);
    } else if (focus && table_.Parent(focus) != kRootRow) {
        POSITION after = focus;
        if (table_.IsTotalsRow(focus)) {
            // Insert positions name the row to insert after, so going above the totals row means
            // taking the row before it. When the totals row is the only child there is none, and
            // FLIP_FIRST does the same.
            after = list_.GetNextFRow(focus, FLNR_PREVIOUS);
            if (!after) after = FLIP_FIRST;
        }
        group = table_.InsertGroupRow(after, expanded, table_.Parent(focus));
    } else {
        MessageBox(L"Не задана конструкция.");
        return {};
    }
    table_.RenumberFrom(group);
    return group;
}

// Without insert the construction goes to the end. With insert it goes before the focused
// construction: with B focused among A, B, C the position is A, so the new one lands between A and
// B. With A focused, or with focus elsewhere, it goes first.
void CDialogTSM::AddGroup(bool insert) {
    POSITION where = FLIP_LAST;
    if (insert) {
        const POSITION focus = list_.GetFocusFRow();
        where = FLIP_FIRST;
        if (table_.IsConstructionGroup(focus)) {
            if (const POSITION previous = list_.GetNextFRow(focus, FLNR_PREVIOUS)) where = previous;
        }
    }
    table_.RenumberFrom(table_.InsertGroupRow(where, true, kRootRow));
}

void CDialogTSM::DeleteGroup() {
    const POSITION focus = list_.GetFocusFRow();
    if (!table_.IsGroupRow(focus)) return;
    const std::wstring question = L"Удалить конструкцию (группу) \"" + table_.Text(focus, kAssortmentColumn) + L"\" ?";
    if (MessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The group's rows go with it, so the columns must be summed again afterwards.
    list_.DeleteFRow(focus);
    table_.modified = true;
    table_.RecalculateAllColumns();
}

// The walk goes depth first and puts a group before its children, so the result keeps the order of
// the tree; the clipboard text relies on this to name a sub-group ahead of its rows. Marks on
// constructions themselves are not collected.
std::vector<POSITION> CDialogTSM::CollectMarkedRows(bool addFocused, bool withSubGroups) const {
    std::vector<POSITION> rows;
    const std::function<void(POSITION)> walk = [&](POSITION parent) {
        for (POSITION child : table_.Children(parent)) {
            if (table_.IsGroupRow(child)) {
                // Only groups directly below a construction are returned, and only on request:
                // copying needs their names, while deleting asks for data rows alone.
                if (withSubGroups && table_.IsConstructionGroup(parent) &&
                    list_.GetFItemCheck(child, kNumberColumn) == 1) {
                    rows.push_back(child);
                }
                walk(child);
            } else if (table_.IsDataRow(child) && list_.GetFItemCheck(child, kNumberColumn) == 1) {
                rows.push_back(child);
            }
        }
    };
    for (POSITION konstr : table_.Children(kRootRow)) {
        if (table_.IsGroupRow(konstr)) walk(konstr);
    }
    const POSITION focus = list_.GetFocusFRow();
    // The focused row is added whatever its kind and whether or not it is marked, so a caller that
    // passes addFocused must check the type itself. The search keeps a row that is both marked and
    // focused from appearing twice.
    if (addFocused && focus && std::ranges::find(rows, focus) == rows.end()) rows.push_back(focus);
    return rows;
}

void CDialogTSM::UncheckAll() {
    const std::function<void(POSITION)> walk = [&](POSITION parent) {
        for (POSITION child : table_.Children(parent)) {
            if (table_.IsDataRow(child) || table_.IsSubGroupRow(child)) list_.SetFItemCheck(child, kNumberColumn, 0);
            walk(child);
        }
    };
    walk(kRootRow);
}

void CDialogTSM::DeleteMarkedRows() {
    const std::vector<POSITION> rows = CollectMarkedRows(false, false);
    if (rows.empty()) {
        MessageBox(L"Нет отмеченных строк.");
        return;
    }
    if (MessageBox(L"Отмеченные записи будут удалены. Продолжить?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The list holds data rows alone, none of them inside another, so deleting one leaves the
    // remaining positions valid.
    for (POSITION row : rows) list_.DeleteFRow(row);
    table_.modified = true;
    table_.RecalculateAllColumns();
}

// False means that nothing reached the clipboard, either because no row was marked or because the
// copy failed. CutMarkedToClipboard depends on this result before it deletes.
bool CDialogTSM::CopyMarkedToClipboard() {
    const std::vector<POSITION> rows = CollectMarkedRows(false, true);
    if (rows.empty()) {
        MessageBox(L"Нет отмеченных строк.");
        return false;
    }
    return CDrawEntity::CopyTextToClipboard(RowsToClipboardText(table_, rows));
}

// What could not be put on the clipboard is not deleted.
void CDialogTSM::CutMarkedToClipboard() {
    // The deletion still asks its own question, so answering No turns the cut into a plain copy.
    if (CopyMarkedToClipboard()) DeleteMarkedRows();
}

// A group line opens a sub-group, and the data line right after it fills that group's first child
// instead of adding a row. Later data lines each add one. For the lines G, a, b this means
// AddSubGroup for G, the existing child for a, and AddRow for b.
void CDialogTSM::OnPaste() {
    const os::ClipboardContent content = os::ReadClipboard();
    if (!content.text) return;
    POSITION current = kRootRow;
    bool afterGroupLine = false;
    std::vector<POSITION> pasted;
    for (const ClipboardLine& line : ParseClipboardText(*content.text)) {
        if (line.isGroup) {
            const POSITION group = AddSubGroup(true);
            // When a group or row cannot be added the rest of the text is dropped, but the rows
            // pasted so far are kept and still recalculated below.
            if (!group) break;
            table_.SetText(group, kAssortmentColumn, line.name);
            current = list_.GetNextFRow(group, FLNR_CHILD);
            afterGroupLine = true;
            continue;
        }
        if (!afterGroupLine) current = AddRow();
        afterGroupLine = false;
        if (!current) break;
        for (size_t i = 0; i < line.cells.size(); ++i) {
            // Column 0 is not part of the text, so the first cell belongs to column 1. Cells
            // beyond the table's last column are ignored.
            const int column = static_cast<int>(i) + 1;
            if (column >= table_.ColumnCount()) break;
            table_.SetText(current, column, line.cells[i].text);
            list_.SetFItemData(current, column, line.cells[i].data);
        }
        pasted.push_back(current);
    }
    // Rows come first because the column totals are built on their results.
    for (POSITION row : pasted) table_.RecalculateRow(row);
    table_.RecalculateAllColumns();
}

void CDialogTSM::MoveFocusedRow(bool down) {
    const POSITION focus = list_.GetFocusFRow();
    table_.modified = true;
    if (!focus || table_.IsTotalsRow(focus)) return;
    const POSITION other = list_.GetNextFRow(focus, down ? FLNR_NEXT : FLNR_PREVIOUS);
    // A totals row is neither moved nor swapped with, so the last row above it stays where it is
    // when moved down.
    if (other && !table_.IsTotalsRow(other)) list_.ExchangeFRows(focus, other);
}

LRESULT CDialogTSM::OnSpin(NMUPDOWN& spin) {
    // A zero or positive delta moves the row down, a negative one up.
    MoveFocusedRow(spin.iDelta >= 0);
    return 0;
}

// Returns the chosen parent, where kRootRow is a real answer that makes the group a construction.
// An empty position means that there was nothing to choose or the user cancelled.
POSITION CDialogTSM::ChooseParentGroup(POSITION currentParent) {
    const POSITION focus = list_.GetFocusFRow();
    std::vector<POSITION> targets;
    // Runs parallel to targets: the index picked in the dialog is used directly in targets, so
    // both must grow together.
    std::vector<std::wstring> names;
    if (currentParent != kRootRow) {
        targets.push_back(kRootRow);
        names.push_back(L"<Сделать группой>");
    }
    for (POSITION top : table_.Children(kRootRow)) {
        // The current parent would be no move, and the focused group cannot be placed inside
        // itself.
        if (top == currentParent || top == focus || table_.IsTotalsRow(top)) continue;
        targets.push_back(top);
        names.push_back(table_.Text(top, kAssortmentColumn));
    }
    if (targets.empty()) {
        MessageBox(L"Некуда перемещать.");
        return {};
    }
    CDialogDicti chooser(this);
    chooser.phrases = names;
    chooser.editable = false;
    chooser.caption = L"Укажите родительскую группу";
    if (chooser.DoModal() != IDOK || chooser.selectedRow < 0 || chooser.selectedRow >= static_cast<int>(targets.size()))
        return {};
    return targets[chooser.selectedRow];
}

// Rows that came from linked files stay linked in the copy, so that they are neither saved nor loaded twice.
bool CDialogTSM::CopyGroupTo(POSITION group, POSITION target) {
    if (!group || !target) return false;
    // The copy is appended last, so an existing totals row has to go first or the copy would end
    // up below it.
    table_.RemoveTotalsRow(target);
    const POSITION copy = table_.InsertGroupRow(FLIP_LAST, false, target);
    table_.CopyCells(group, copy);
    for (POSITION child : table_.Children(group)) {
        if (table_.IsTotalsRow(child)) continue;
        if (table_.IsGroupRow(child)) {
            CopyGroupTo(child, copy);
            continue;
        }
        const POSITION row = table_.InsertDataRow(copy, FLIP_LAST, table_.IsLinkedRow(child));
        table_.CopyCells(child, row);
    }
    // The image is set after the collapsed state has been carried over, because it has to match
    // that state.
    list_.Collapse(copy, list_.IsCollapsed(group));
    table_.SetGroupImage(copy);
    return true;
}

// The original is deleted only after the copy has succeeded, so a cancelled choice or a failed
// copy leaves the tree as it was.
void CDialogTSM::MakeGroup() {
    const POSITION focus = list_.GetFocusFRow();
    if (!table_.IsGroupRow(focus)) return;
    const POSITION current = table_.IsSubGroupRow(focus) ? table_.Parent(focus) : kRootRow;
    const POSITION target = ChooseParentGroup(current);
    if (!target || !CopyGroupTo(focus, target)) return;
    list_.DeleteFRow(focus);
    table_.modified = true;
    table_.RecalculateAllColumns();
}

// Without a target the row is duplicated directly below itself; with one the copy goes to the
// target's end. The recursion passes the new group as the target, so children are appended in
// their own order, and totals rows among them are skipped by the first check.
void CDialogTSM::CopyRecord(POSITION row, POSITION target) {
    if (!row || table_.IsTotalsRow(row)) return;
    const POSITION parent = target ? target : table_.Parent(row);
    if (target) table_.RemoveTotalsRow(target);
    const POSITION where = target ? FLIP_LAST : row;
    if (table_.IsGroupRow(row)) {
        const POSITION copy = table_.InsertGroupRow(where, false, parent);
        table_.CopyCells(row, copy);
        for (POSITION child : table_.Children(row)) CopyRecord(child, copy);
        table_.SetGroupImage(copy);
        return;
    }
    const POSITION copy = table_.InsertDataRow(parent, where);
    table_.CopyCells(row, copy);
}

// Only top-level groups are folded or unfolded; the groups inside them are not touched here.
void CDialogTSM::CollapseAll(bool collapse) {
    for (POSITION top : table_.Children(kRootRow)) {
        if (!table_.IsGroupRow(top)) continue;
        list_.Collapse(top, collapse);
        table_.SetGroupImage(top);
    }
}

int CDialogTSM::OnEndEdit(XFList_Notify& notify) {
    // These two texts, in any letter case, steer the editor and never reach the cell: the first
    // cancels the edit, the second keeps the editor open.
    if (EqualsNoCase(notify.text, L"invalid text")) return kFListCancel;
    if (EqualsNoCase(notify.text, L"continue")) return kFListKeepEditor;
    // The cell still holds its old text here, so an edit that changes nothing is accepted without
    // marking the take-off as modified.
    if (notify.text == table_.Text(notify.row, notify.column)) return kFListAccept;
    table_.modified = true;
    // A group's count is read from the last consumption group; typed in the first, it goes there too.
    if (table_.IsGroupRow(notify.row) && notify.column == kCountColumn) {
        table_.SetText(notify.row, table_.GroupCountColumn(), notify.text);
    }
    if (notify.column >= kPosColumn) PostRecalcItem(notify.row);
    return kFListAccept;
}

int CDialogTSM::OnCheckClick(XFList_Notify& notify) {
    // Any state other than 1 becomes checked.
    notify.check = notify.check == 1 ? 0 : 1;
    return kFListAccept;
}

void CDialogTSM::OnCollapsed(XFList_Notify& notify) {
    table_.SetGroupImage(notify.row);
}

int CDialogTSM::OnCellButton(XFList_Notify& notify) {
    if (notify.column < kAssortmentColumn || notify.column > kIddColumn) return kFListCancel;
    CDialogDB database(this);
    SetParametersFromDatabase(database, notify.row, notify.column, true);
    // The choice was written straight into the table, so the notification must carry the cell's
    // present text and data; otherwise accepting it would put the old editor text back.
    notify.text = table_.Text(notify.row, notify.column);
    notify.data = list_.GetFItemData(notify.row, notify.column);
    return kFListAccept;
}

// Only the row it is given is set when nobody is asked; several marked rows are offered only to the user.
void CDialogTSM::SetParametersFromDatabase(CDialogDB& database, POSITION clicked, int column, bool interactive) {
    std::vector<POSITION> rows;
    if (interactive) {
        // The focused row counts too, so a single mark on another row is enough to bring up the
        // question. Yes applies the choice to all of them, No falls back to the clicked row, and
        // Cancel changes nothing.
        rows = CollectMarkedRows(true, false);
        if (rows.size() > 1) {
            const int answer = MessageBox(L"Задать новый параметры всем отмеченным строкам?", MB_YESNOCANCEL);
            if (answer == IDCANCEL) return;
            if (answer == IDNO) rows.clear();
        } else {
            rows.clear();
        }
    }
    // Several rows changed from the assortment column may differ in profile and steel, so fields
    // left empty in the choice then keep each row's own value. For a single row empty fields are
    // written as well.
    const bool assortmentOnly = !rows.empty() && column == kAssortmentColumn;
    if (rows.empty()) rows.push_back(clicked);

    // The clicked row's own values open the dialog. If its assortment is empty, the previous
    // choice is offered again.
    if (const std::wstring assortment = table_.Text(clicked, kAssortmentColumn); !assortment.empty()) {
        lastChoice_ = {.file = assortment};
        if (!assortmentOnly) {
            lastChoice_.className = table_.Text(clicked, kProfileColumn);
            lastChoice_.element = table_.Text(clicked, kIddColumn);
            lastChoice_.steel = table_.Text(clicked, kSteelColumn);
        }
    }
    DbChoice choice = lastChoice_;
    const int result = SelectDbElement(database, choice, interactive);
    // Asking the user, anything but a choice ends here. With nobody asked, kDbCancelled goes on so
    // that the row can be coloured as not found, while other failures leave it alone.
    if (result != kDbChosen && (interactive || result != kDbCancelled)) return;
    if (result == kDbChosen) lastChoice_ = choice;
    const std::wstring standard = SplitAtBar(choice.designation, false);
    // Remembers which database file the standard was chosen from.
    if (result == kDbChosen && !standard.empty() && !choice.file.empty()) m_mapDbText[standard] = choice.file;
    const bool countedByPiece = !IsMainDbFile(choice.file);
    for (POSITION row : rows) {
        // The list may contain a focused group, and linked rows belong to their own files, so both
        // are passed over.
        if (!table_.IsDataRow(row) || table_.IsLinkedRow(row)) continue;
        table_.modified = true;
        if (result != kDbChosen) {
            // What the drawing said of the mass stays; the row only shows that its element was not found.
            list_.SetColor(FLCF_ROW, row, -1, FLCOLOR_DEFAULT, kNotFoundColor);
            continue;
        }
        // An element without a steel grade takes its class name: an empty steel with class C245
        // gives C245.
        const std::wstring steel = choice.steel.empty() ? choice.className : choice.steel;
        if (!(assortmentOnly && steel.empty())) table_.SetText(row, kSteelColumn, steel);
        // A choice made from the steel column replaces the steel and nothing else in the visible
        // cells.
        if (column != kSteelColumn) {
            table_.SetText(row, kAssortmentColumn, choice.file);
            if (!(assortmentOnly && choice.className.empty())) {
                table_.SetText(row, kProfileColumn, choice.className);
                table_.SetText(row, kGostColumn, standard);
            }
            if (!(assortmentOnly && choice.element.empty())) table_.SetText(row, kIddColumn, choice.element);
            if ((!choice.mass.empty() || !assortmentOnly) && countedByPiece) {
                table_.SetText(row, table_.LastPieceMassColumn(), choice.mass);
            }
            // Unit mass and area factor are stored out of sight for every database file, while the
            // visible piece mass is filled only for files other than the main one.
            table_.SetHiddenNumber(choice.mass, row, kUnitMassCells);
            table_.SetHiddenNumber(choice.area, row, kAreaFactorCells);
        }
        PostRecalcItem(row);
    }
    // The marks have served this choice; left in place they would draw the same rows into the next
    // command.
    UncheckAll();
}

}  // namespace tabulon
