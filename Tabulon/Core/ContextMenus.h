// The module's shared menu resource: the context menus of its dialogs, as pop-ups picked by index.
//
//     CMenu menu = LoadContextMenu(kPopupTsm);
//     menu.EnableMenuItem(kMenuDeleteGroup, isGroup);
//     menu.TrackPopupMenu(point, *this);
//
// Each dialog handles the commands of its own pop-up; the ids are those the dialogs' OnCommand expect.
#pragma once

#include "Platform/Windows/Menu.h"

class CFListCtrl;
class CWnd;

namespace tabulon {

// Positions of the pop-ups in the resource.
enum ContextPopup {
    kPopupContext = 0,    // rows of an editable list: component lists, the colour table
    kPopupIzdelie = 1,    // the list of item files
    kPopupTsm = 2,        // the rows of a metal take-off
    kPopupSpecList = 3,   // a position row of the specification list
    kPopupSpecList2 = 4,  // the position column of a construction row
    kPopupSpecList3 = 5,  // any other row of the specification list
    kPopupKonstr = 6,     // the constructions dialog in its multiple-choice modes
    kPopupElCable = 7,    // the cable list
    kPopupCount
};

enum ContextMenuCommand {
    // "Context"
    kMenuAddRecord = 416,
    kMenuCopyRecord = 228,
    kMenuDeleteRecord = 224,  // also "Удалить" of "SpecList"
    kMenuDeleteAllRecords = 225,
    // "Изделие"
    kMenuOnlyThisDrawing = 248,
    kMenuToggleRelativePath = 32768,
    // "ТСМ"
    kMenuAddGroup = 392,
    kMenuInsertGroup = 395,
    kMenuDeleteGroup = 402,
    kMenuAddKonstr = 394,
    kMenuAddRow = 393,
    kMenuDeleteRow = 400,
    kMenuCopyToClipboard = 405,
    kMenuCutToClipboard = 406,
    kMenuPasteFromClipboard = 255,
    kMenuDuplicateRecord = 32770,
    kMenuMoveUp = 418,
    kMenuMoveDown = 417,
    kMenuMakeGroup = 419,
    kMenuRenumberRows = 288,
    // "SpecList", "SpecList2", "SpecList3", "Konstr"
    kMenuSelectInDrawing = 32773,
    kMenuRenumberPositions = 32775,
    kMenuUncheckZero = 32777,
    kMenuUncheckAll = 32779,
    kMenuCheckAll = 32786,
    kMenuCollapseAll = 32789,
    kMenuExpandAll = 32791,
    // "ElCable"
    kMenuCheckAllCables = 32781,
    kMenuRenameCable = 32783,
    kMenuUncheckAllCables = 32784,
};

// The whole resource: a bar of named pop-ups.
CMenu LoadContextMenus();
// A fresh copy of one pop-up, free to be changed before it is shown.
CMenu LoadContextMenu(ContextPopup popup);

// The pop-up "Context" over the rows of an editable list: a row can be added, copied, deleted, or all of them.
// Only a row that has the focus can be copied or deleted.
void ShowRowsContextMenu(CWnd& owner, const CFListCtrl& list, CPoint screenPoint);
// Carries out such a command on the list's top-level rows. True when the id was one of them.
bool RunRowsContextCommand(CFListCtrl& list, int id);

// The buttons beside such a list: the row that has the focus changes places with the one above or below it, or is
// deleted once the user agrees ("Не выделена запись." without one).
void MoveFocusRow(CFListCtrl& list, bool up);
void DeleteFocusRow(CFListCtrl& list);

}  // namespace tabulon
