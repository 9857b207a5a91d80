/*
 * Composes the menus in memory at each call and hands out one of them by its position, so the
 * sequence in LoadContextMenus has to match ContextPopup. The remaining functions act on the row
 * that has the focus in a CFListCtrl: one shows the pop-up, and the command picked there can be
 * carried out by RunRowsContextCommand. They look the focus up afresh at each call and keep no
 * state between calls, so a list may change freely between showing the menu and running a command.
 */
#include "Tabulon/Core/ContextMenus.h"

#include "Platform/Windows/Questions.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace tabulon {
namespace {

// Used by two pop-ups, kPopupSpecList and kPopupSpecList3, so an entry changed here changes in
// both.
CMenu SpecListChecks() {
    return {{kMenuUncheckZero, L"Снять выделение с нулевых"},
            {kMenuUncheckAll, L"Снять все"},
            {kMenuCheckAll, L"Выделить все"},
            MenuItem::Separator(),
            {kMenuCollapseAll, L"Свернуть всё"},
            {kMenuExpandAll, L"Развернуть всё"}};
}

// The two entries for a single row come first, then a separator, then the shared entries in their
// own order.
CMenu SpecListMenu() {
    CMenu menu{{kMenuSelectInDrawing, L"Выделить на чертеже"}, {kMenuDeleteRecord, L"Удалить"}, MenuItem::Separator()};
    const CMenu checks = SpecListChecks();
    for (const MenuItem& item : checks.Items()) menu.AppendMenu(item);
    return menu;
}

}  // namespace

// GetSubMenu picks by position, and the captions play no part in that. A new pop-up therefore
// needs the same place here as in ContextPopup: kPopupSpecList3 = 5 is the sixth entry,
// "SpecList3".
CMenu LoadContextMenus() {
    return {
        MenuItem::Popup(L"Context", {{kMenuAddRecord, L"Добавить запись"},
                                     {kMenuCopyRecord, L"Скопировать запись"},
                                     {kMenuDeleteRecord, L"Удалить запись"},
                                     {kMenuDeleteAllRecords, L"Удалить все записи"}}),
        MenuItem::Popup(L"Изделие", {{kMenuOnlyThisDrawing, L"Только для этого чертежа"},
                                     {kMenuToggleRelativePath, L"Преобразовать в относительный/абсолютный путь"}}),
        MenuItem::Popup(L"ТСМ", {{kMenuAddGroup, L"Добавить группу"},
                                 {kMenuInsertGroup, L"Вставить группу"},
                                 {kMenuDeleteGroup, L"Удалить группу"},
                                 {kMenuAddKonstr, L"Добавить конструкцию"},
                                 MenuItem::Separator(),
                                 {kMenuAddRow, L"Добавить строку"},
                                 {kMenuDeleteRow, L"Удалить строку"},
                                 MenuItem::Separator(),
                                 {kMenuCopyToClipboard, L"Копировать в буфер"},
                                 {kMenuCutToClipboard, L"Вырезать в буфер"},
                                 {kMenuPasteFromClipboard, L"Вставить из буфера"},
                                 {kMenuDuplicateRecord, L"Сделать копию записи"},
                                 MenuItem::Separator(),
                                 {kMenuMoveUp, L"Переместить вверх"},
                                 {kMenuMoveDown, L"Переместить вниз"},
                                 {kMenuMakeGroup, L"Сделать группой/подгруппой"},
                                 {kMenuRenumberRows, L"Перенумеровать строки"}}),
        MenuItem::Popup(L"SpecList", SpecListMenu()),
        MenuItem::Popup(L"SpecList2", {{kMenuRenumberPositions, L"Перенумеровать позиции"}}),
        MenuItem::Popup(L"SpecList3", SpecListChecks()),
        MenuItem::Popup(L"Konstr", {{kMenuUncheckAll, L"Снять все"}, {kMenuCheckAll, L"Выделить все"}}),
        MenuItem::Popup(L"ElCable", {{kMenuRenameCable, L"Переименовать кабель"},
                                     {kMenuCheckAllCables, L"Отметить все кабели"},
                                     {kMenuUncheckAllCables, L"Снять все отметки кабелей"}}),
    };
}

// kPopupTsm = 2 gives the third pop-up, "ТСМ". Since the set is rebuilt for each call, entries
// disabled in one result do not stay disabled in the next.
CMenu LoadContextMenu(ContextPopup popup) {
    return LoadContextMenus().GetSubMenu(popup);
}

void ShowRowsContextMenu(CWnd& owner, const CFListCtrl& list, CPoint screenPoint) {
    CMenu menu = LoadContextMenu(kPopupContext);
    const bool hasRow = list.IsValidRow(list.GetFocusFRow());
    // kMenuAddRecord is not in this loop, so a first row can be added to an empty list.
    for (const int id : {kMenuDeleteRecord, kMenuDeleteAllRecords, kMenuCopyRecord}) menu.EnableMenuItem(id, hasRow);
    menu.TrackPopupMenu(screenPoint, owner);
}

bool RunRowsContextCommand(CFListCtrl& list, int id) {
    // The row is checked again here, whatever the menu showed: without a valid one, copying and
    // deleting do nothing.
    const POSITION row = list.GetFocusFRow();
    const bool hasRow = list.IsValidRow(row);
    switch (id) {
        case kMenuAddRecord: list.Select(list.InsertFRow(kRootRow, FLIP_LAST), 0); return true;
        case kMenuCopyRecord:
            if (hasRow) {
                // The copy goes in at top level, with the source row given as its place. The loop
                // then carries over the cell texts column by column, and nothing else of the row.
                const POSITION copy = list.InsertFRow(kRootRow, row);
                for (int column = 0; column < list.GetFColumnCount(); ++column)
                    list.SetFItemText(copy, column, list.GetFItemText(row, column));
                list.Select(copy);
            }
            // True even if nothing was copied, because the result tells whether the id belongs to
            // this pop-up, not whether the list changed.
            return true;
        case kMenuDeleteRecord:
            if (hasRow) list.DeleteFRow(row);
            return true;
        // The root stands for all rows at once. No question is asked here, unlike in
        // DeleteFocusRow.
        case kMenuDeleteAllRecords: list.DeleteFRow(kRootRow); return true;
        default: return false;
    }
}

void MoveFocusRow(CFListCtrl& list, bool up) {
    const POSITION row = list.GetFocusFRow();
    if (!list.IsValidRow(row)) return;
    // At the first row going up, or the last going down, there is no valid neighbour and the list
    // stays as it is.
    const POSITION other = list.GetNextFRow(row, up ? FLNR_PREVIOUS : FLNR_NEXT);
    if (list.IsValidRow(other)) list.ExchangeFRows(row, other);
}

void DeleteFocusRow(CFListCtrl& list) {
    const POSITION row = list.GetFocusFRow();
    if (!list.IsValidRow(row)) {
        MessageBox(L"Не выделена запись.");
        return;
    }
    // Any answer but Yes keeps the row.
    if (MessageBox(L"Вы действительно хотите удалить запись?", MB_YESNO | MB_ICONQUESTION) == IDYES)
        list.DeleteFRow(row);
}

}  // namespace tabulon
