// What the user does in the specification list: editing cells, check boxes, find and replace, the context menu and
// renumbering, and the accept path that writes the corrected item records and builds the result.
#include <algorithm>

#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Assembly/SpecQuantities.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {
namespace {

// Typed into a cell, these refuse the edit or keep the editor open.
constexpr std::wstring_view kRefuseEditText = L"invalid text";
constexpr std::wstring_view kKeepEditingText = L"continue";

// A negative profile means that the cell has none, and must not be asked for its kind.
bool HasCheckBox(const CFListCtrl& list, int profile) {
    return profile >= 0 && (list.GetProfileKind(profile) & FLCP_CHECKBOX);
}

}  // namespace

// Tells whether a row goes into the result. A construction counts when its box is ticked or it has
// no box. A position row needs its own tick and that of its construction, but under a construction
// without a box it is taken whatever its own state.
bool CDialogSpecList::IsRowTaken(POSITION row, bool asChild) const {
    if (!asChild) {
        const int profile = m_List.GetFItemProfile(row, kPosColumn);
        return !HasCheckBox(m_List, profile) || m_List.GetFItemCheck(row, kPosColumn) == 1;
    }
    const POSITION parent = m_List.GetNextFRow(row, FLNR_PARENT);
    if (!parent || parent == kRootRow) return false;
    if (!HasCheckBox(m_List, m_List.GetFItemProfile(parent, kPosColumn))) return true;
    return m_List.GetFItemCheck(row, kPosColumn) == 1 && m_List.GetFItemCheck(parent, kPosColumn) == 1;
}

void CDialogSpecList::OnBnClickedOk() {
    LogInfo("CDialogSpecList::OnBnClickedOk");
    // When the controls cannot be read, the dialog stays open and nothing is written.
    if (!UpdateData(true)) return;
    SaveData();
    if (IsExternalSource()) {
        // Set before ApplyChanges, which asks m_bOverride whether existing item records may be
        // replaced. On import the box kCheckKolOnly carries this choice.
        m_bOverride = IsDlgButtonChecked(kCheckKolOnly) == 1;
        AddKonstrFromListToFile();
    }
    ApplyChanges();
    PutDataFromListToArray();
    // Shown only to a user who has edited rows: a hidden run has nobody to tell.
    if (m_bEditsLost && IsWindowVisible())
        MessageBox(L"Изменения записей не сохранены в чертеже: чертёж недоступен для записи.", MB_ICONWARNING);
    EndDialog(kAccept);
}

void CDialogSpecList::OnBnClickedCheck() {
    LogInfo("CDialogSpecList::OnBnClickedCheck");
    // Leaves a mark for the caller and then takes the same way as the accept button.
    m_bCheck = true;
    SendCommand(kAccept);
}

void CDialogSpecList::OnBnClickedNospecpos() {
    if (m_arrNotFound.empty()) return;
    std::wstring text;
    for (const std::wstring& name : m_arrNotFound) text += name + L"\n";
    MessageBox(text, MB_OK, L"Не определенные позиции");
}

void CDialogSpecList::CheckControlState() {
    EnableDlgItem(kAccept, IsDlgButtonChecked(kCheckKolOnly) != 1);
    if (!m_bSaveOptions) SetDlgItemText(kAccept, L"OK");
    if (m_nMode != kFromPositions || m_bHideOptions) {
        ShowDlgItem({kCheck, kCheckKolOnly}, false);
        // Must follow the first line of the method, which may have disabled the button because of
        // a box that is now hidden.
        EnableDlgItem(kAccept, true);
        ShowDlgItem({kReplaceCurrent, kReplaceAll, kFindText, kReplaceText, kFindLabel, kReplaceLabel, kWholeWord},
                    false);
        // Shown again after the hiding above, because on import OnBnClickedOk reads it as the
        // choice to override.
        if (IsExternalSource()) ShowDlgItem(kCheckKolOnly, true);
    }
    // On import "Конструкции" is hidden, so it cannot stand in the way of the constructions' quantities.
    EnableDlgItem(kKolKon, IsExternalSource() || IsDlgButtonChecked(kKonstrOption) == 1);
}

// A refused lock or a failed write leaves the records as they were; accept still builds the result, and a user who
// sees the list is told.
void CDialogSpecList::ApplyChanges() {
    QnAxDocLock lock;
    if (!lock) {
        // Without the lock no row is tried; this is a loss only if something had been edited.
        m_bEditsLost = !m_MapEdited.empty();
        return;
    }
    UpdateBpcQuantities();
    for (const POSITION row : m_MapEdited) {
        try {
            // A row that fails, by its result or by an exception, is noted and does not keep the
            // others from being written.
            if (!ApplyChangesForRow(row, true)) m_bEditsLost = true;
        } catch (const std::exception&) {
            m_bEditsLost = true;
        }
    }
    // Failed rows are dropped as well; m_bEditsLost is what remains of them.
    m_MapEdited.clear();
}

// Writes the item record of one row. True also stands for a row with nothing to write: one that is
// no longer in the list, one that is not taken, or one whose record exists and may not be
// replaced. False means that the write itself failed.
bool CDialogSpecList::ApplyChangesForRow(POSITION row, bool takenCheck) {
    if (!m_List.IsValidRow(row)) return true;
    if (takenCheck && !IsRowTaken(row, true)) return true;
    const int konstrNumber = m_List.GetFItemData(row, kPosColumn);
    const std::wstring key = GetRowKey(row);
    if (!m_bOverride && CSpecItem::ReadByKey(key, konstrNumber, false)) return true;
    CSpecItem item{.Key = key,
                   .Steel = m_List.GetFItemText(row, kSteelColumn),
                   .Idd = m_List.GetFItemText(row, kProfileColumn),
                   .Class = m_List.GetFItemText(row, kClassColumn),
                   .ClassAlt = m_List.GetFItemText(row, kGostColumn),
                   .DbFile = FileOfRow(row)};
    // The cell tells three cases apart: no profile means no length was decided, a tick means
    // running metres, and otherwise the text is read as a number. The tick has to be asked before
    // the text, which then holds m_strMP instead of a number.
    if (m_List.GetFItemProfile(row, kLengthColumn) < 0) {
        item.Length = CSpecItem::kUndecidedLength;
    } else if (m_List.GetFItemCheck(row, kLengthColumn) == 1) {
        item.Length = CSpecItem::kInRunningMetres;
    } else {
        item.Length = SystemUtil::TextToDouble(m_List.GetFItemText(row, kLengthColumn));
    }
    return item.Write(konstrNumber);
}

void CDialogSpecList::PutDataFromListToArray() {
    const std::vector<POSITION> tops = m_List.GetFChildren(kRootRow);
    // Counts all constructions in the list, also those not ticked.
    m_nKonstrCount = static_cast<int>(tops.size());
    if (tops.empty()) return;
    for (const POSITION top : tops) {
        if (IsRowTaken(top, false)) AddKonstrRowToResult(top);
    }
    // A second pass, so that the construction rows all stand in the result before the first
    // position row is added.
    for (const POSITION top : tops) {
        for (const POSITION row : m_List.GetFChildren(top)) {
            if (!IsRowTaken(row, true)) continue;
            AttRec record;
            PutDataToAttRec(row, record);
            AddAttRecToResult(std::move(record));
        }
    }
}

int CDialogSpecList::OnEditEnd(XFList_Notify& notify) {
    int result = kFListAccept;
    if (EqualsNoCase(notify.text, kRefuseEditText)) result = kFListCancel;
    if (EqualsNoCase(notify.text, kKeepEditingText)) result = kFListKeepEditor;
    const POSITION row = notify.row;
    // The tick and the text of the length must agree, as ApplyChangesForRow goes by the tick.
    // m_strMP sets it, and a number clears it: "1,5" is kept as "1.5". Any other text falls back
    // to m_strMP with the tick set.
    if (notify.column == kLengthColumn && IsMainDbFile(FileOfRow(row))) {
        if (notify.text == m_strMP) {
            m_List.SetFItemCheck(row, kLengthColumn, 1);
        } else if (std::optional<std::wstring> number = CheckNumberText(notify.text)) {
            m_List.SetFItemCheck(row, kLengthColumn, 0);
            notify.text = std::move(*number);
        } else {
            m_List.SetFItemCheck(row, kLengthColumn, 1);
            notify.text = m_strMP;
        }
    }
    // Only the length makes an automatic position anew; any other column keeps the row's length for it.
    if (notify.column != kNewPosColumn) ModifyRow(row, notify.column == kLengthColumn ? notify.text : std::wstring());
    return result;
}

int CDialogSpecList::OnButton(XFList_Notify& notify) {
    const POSITION row = notify.row;
    if (notify.column == kNewPosColumn) {
        OverridePosFromRow(row);
        return kFListAccept;
    }
    // The choice starts from what the row shows now, and the row is changed only if the user picks
    // an element.
    DbChoice choice{.file = FileOfRow(row),
                    .className = m_List.GetFItemText(row, kClassColumn),
                    .element = m_List.GetFItemText(row, kProfileColumn),
                    .steel = m_List.GetFItemText(row, kSteelColumn)};
    CDialogDB dialog(this);
    if (SelectDbElement(dialog, choice, true) != kDbChosen) return kFListAccept;
    // In the order of the columns from kFileColumn to kSteelColumn, since the loop takes each text
    // by its distance from kFileColumn. The file has its own way into the row through
    // ShowFileOfRow, so the loop begins one column later.
    const std::wstring texts[] = {choice.file, choice.className, choice.designation, choice.element, choice.steel};
    ShowFileOfRow(row, choice.file);
    for (int column = kFileColumn + 1; column <= kSteelColumn; ++column)
        m_List.SetFItemText(row, column, texts[column - kFileColumn]);
    if (choice.massKind < 0) {
        m_List.SetFItemText(row, kLengthColumn, L"");
        // Without a profile, ApplyChangesForRow saves the length as undecided.
        m_List.SetFItemProfile(row, kLengthColumn, -1);
    } else {
        m_List.SetFItemProfile(row, kLengthColumn, m_nProfCheckEdit);
    }
    if (notify.column >= kFileColumn && notify.column <= kSteelColumn)
        notify.text = m_List.GetFItemText(row, notify.column);
    ModifyRow(row, L"");
    return kFListAccept;
}

int CDialogSpecList::OnCheck(XFList_Notify& notify) {
    const POSITION row = notify.row;
    // The state before the click; the new one is set in notify.check further down.
    const int current = m_List.GetFItemCheck(row, notify.column);
    if (notify.column == kLengthColumn) {
        if (!IsMainDbFile(FileOfRow(row))) return kFListCancel;
        if (current == 1) {
            const auto saved = m_MapSavedLength.find(row);
            // Taking the tick away brings back the length that was saved when it was set, or "0"
            // if none was saved for this row.
            m_List.SetFItemText(row, kLengthColumn, saved != m_MapSavedLength.end() ? saved->second : L"0");
        } else {
            // Saved before m_strMP overwrites the cell, or there would be no length to return to.
            m_MapSavedLength[row] = m_List.GetFItemText(row, kLengthColumn);
            m_List.SetFItemText(row, kLengthColumn, m_strMP);
        }
        ModifyRow(row, L"");
    }
    notify.check = current == 1 ? 0 : 1;
    const POSITION parent = m_List.GetNextFRow(row, FLNR_PARENT);
    // A construction passes its new state on to its rows. The other way round only a tick goes up,
    // because IsRowTaken wants the construction ticked too; clearing one row must not drop the
    // rest.
    if (parent == kRootRow) {
        SetSubRowsCheck(row, notify.column, notify.check);
    } else if (notify.check == 1 && m_List.GetNextFRow(parent, FLNR_PARENT) == kRootRow) {
        m_List.SetFItemCheck(parent, kPosColumn, 1);
    }
    return kFListAccept;
}

int CDialogSpecList::OnCollapse(XFList_Notify& notify) {
    // Only construction rows carry a folder image.
    if (m_List.GetNextFRow(notify.row, FLNR_PARENT) == kRootRow)
        m_List.SetFItemImage(notify.row, kPosColumn, notify.collapsed ? kClosedFolder : kOpenFolder);
    return kFListAccept;
}

bool CDialogSpecList::GetReplceData(POSITION& row, int& column, bool& wholeWord, std::wstring& find,
                                    std::wstring& replace) {
    row = m_List.GetFocusFRow();
    column = m_List.GetFocusFColumn();
    if (!row || column < 0) {
        MessageBox(L"Выделите ячейку.");
        return false;
    }
    // With the focus on a construction, work starts at its first position row; a construction
    // without rows ends the action silently.
    if (m_List.GetNextFRow(row, FLNR_PARENT) == kRootRow) {
        row = m_List.GetNextFRow(row, FLNR_CHILD);
        if (!row) return false;
    }
    wholeWord = IsDlgButtonChecked(kWholeWord) == 1;
    find = GetDlgItemText(kFindText);
    replace = GetDlgItemText(kReplaceText);
    return true;
}

void CDialogSpecList::Replace(POSITION row, int column, bool wholeWord, const std::wstring& find,
                              const std::wstring& replace) {
    const std::wstring text = m_List.GetFItemText(row, column);
    if (!wholeWord) {
        // The leading "::" is needed because the method of the same name hides the free function.
        m_List.SetFItemText(row, column, ::Replace(text, find, replace));
        ModifyRow(row, L"");
    } else if (text == find) {
        m_List.SetFItemText(row, column, replace);
        ModifyRow(row, L"");
    }
}

// The position rows one after another, over the constructions, and round to the first again. Constructions without
// rows are passed over.
POSITION CDialogSpecList::GetNextRow(POSITION row) const {
    if (POSITION next = m_List.GetNextFRow(row, FLNR_NEXT)) return next;
    POSITION top = m_List.GetNextFRow(row, FLNR_PARENT);
    const std::vector<POSITION> tops = m_List.GetFChildren(kRootRow);
    const auto at = std::ranges::find(tops, top);
    if (at == tops.end()) return {};
    // Runs up to and including the full number of constructions, so the last candidate is the one
    // we came from. With a single construction of three rows, the third is followed by the first.
    for (size_t step = 1; step <= tops.size(); ++step) {
        const POSITION candidate = tops[(at - tops.begin() + step) % tops.size()];
        if (const POSITION first = m_List.GetNextFRow(candidate, FLNR_CHILD)) return first;
    }
    return {};
}

void CDialogSpecList::OnBnClickedReplace() {
    POSITION row;
    int column = 0;
    bool wholeWord = false;
    std::wstring find;
    std::wstring replace;
    if (!GetReplceData(row, column, wholeWord, find, replace)) return;
    Replace(row, column, wholeWord, find, replace);
    // Moves the selection on, so that pressing the button again handles the next row.
    if (const POSITION next = GetNextRow(row)) m_List.Select(next, column);
}

// Each position row once, from the focused one round to it again.
void CDialogSpecList::OnBnClickedReplaceAll() {
    POSITION start;
    int column = 0;
    bool wholeWord = false;
    std::wstring find;
    std::wstring replace;
    if (!GetReplceData(start, column, wholeWord, find, replace)) return;
    POSITION row = start;
    // The start row is handled before the first comparison, as it is also where the walk ends.
    // GetReplceData has made sure that it is a position row; GetNextRow never returns a
    // construction, so the loop would not meet one again.
    do {
        Replace(row, column, wholeWord, find, replace);
        row = GetNextRow(row);
        if (row) m_List.Select(row, column);
    } while (row && row != start);
}

void CDialogSpecList::OnContextMenu(CWnd& clicked, CPoint screenPoint) {
    if (&clicked != &m_List) return CDialog::OnContextMenu(clicked, screenPoint);
    const POSITION row = m_List.GetFocusFRow();
    // The menu for no row at all, and for a construction whose focused column is not
    // kNewPosColumn.
    ContextPopup popup = kPopupSpecList3;
    if (row && m_List.GetNextFRow(row, FLNR_PARENT) != kRootRow) {
        popup = kPopupSpecList;
    } else if (row && m_List.GetFocusFColumn() == kNewPosColumn) {
        popup = kPopupSpecList2;
    }
    LoadContextMenu(popup).TrackPopupMenu(screenPoint, *this);
}

void CDialogSpecList::OnDeleteRow() {
    const POSITION row = m_List.GetFocusFRow();
    if (!row || m_List.GetNextFRow(row, FLNR_PARENT) == kRootRow) return;
    if (MessageBox(L"Удалить запись?", MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    // Taken out of the edited rows first, so that accept does not try to write a record for a
    // deleted row.
    m_MapEdited.erase(row);
    m_List.DeleteFRow(row);
}

void CDialogSpecList::OnSelectInDrawing() {
    const POSITION row = m_List.GetFocusFRow();
    if (!row || m_List.GetNextFRow(row, FLNR_PARENT) == kRootRow) return;
    if (MessageBox(L"Выделить блоки на чертеже выбранной позиции?", MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    const PosIdList* blocks = FindGatheredBlocks(row);
    if (!blocks) return;
    SelectionSet set;
    for (const GcDbObjectId id : blocks->ids) {
        // The blocks were gathered earlier, so ids that are null or erased by now are passed over.
        if (id && !id.isErased()) set.push_back(id);
    }
    gcedSSSetFirst(set);
    // Closes without the accept path: edits made in the list are not written.
    EndDialog(IDCANCEL);
}

// Goes from a list row back to its blocks in two steps: the construction or group number from the
// row's data, then the key that m_MapRowKey keeps for the row. Null when either is unknown, as for
// a row that was not gathered. The pointer leads into m_MapPosKonstr and must not outlive the
// entry.
const PosIdList* CDialogSpecList::FindGatheredBlocks(POSITION row) {
    AttRec record;
    PutDataToAttRec(row, record);
    const auto gathered = m_MapPosKonstr.find(GetKonstrKey(record));
    const auto rowKey = m_MapRowKey.find(row);
    if (gathered == m_MapPosKonstr.end() || rowKey == m_MapRowKey.end()) return nullptr;
    const auto found = gathered->second.rows.find(rowKey->second);
    return found != gathered->second.rows.end() ? &found->second.blocks : nullptr;
}

void CDialogSpecList::OnRenumPos() {
    const POSITION top = m_List.GetFocusFRow();
    if (!top || m_List.GetNextFRow(top, FLNR_PARENT) != kRootRow) return;
    CDialogString ask(this);
    ask.m_strCaption = L"Задайте начальный номер";
    ask.m_strValue = L"1";
    if (ask.DoModal() != IDOK || ask.m_strValue.empty()) return;
    std::wstring number = ask.m_strValue;
    const bool letters = IsLetter(number.front());
    for (const POSITION row : m_List.GetFChildren(top)) {
        if (!IsRowTaken(row, true) || m_List.GetFItemData(row, kClassColumn) != 0) continue;
        const std::wstring key = GetRowKey(row);
        // When the start is not a letter, positions whose key begins with a letter keep their
        // numbers.
        if (!letters && !key.empty() && IsLetter(key.front())) continue;
        m_List.SetFItemText(row, kNewPosColumn, number);
        OverridePos(row);
        // Moves on only after a row was numbered, so skipped rows leave no gap: from 1, the keys
        // "4", "А1" and "7" get 1, nothing and 2.
        number = NextPosNumber(number);
    }
}

void CDialogSpecList::OnUncheckZero() {
    for (const POSITION top : m_List.GetFChildren(kRootRow)) {
        for (const POSITION row : m_List.GetFChildren(top)) {
            // Only takes ticks away; a row with another quantity keeps its state, and the
            // constructions keep theirs.
            if (SystemUtil::TextToDouble(m_List.GetFItemText(row, kKolColumn)) == 0)
                m_List.SetFItemCheck(row, kPosColumn, 0);
        }
    }
}

void CDialogSpecList::OnCheckAll(bool check) {
    for (const POSITION top : m_List.GetFChildren(kRootRow)) {
        m_List.SetFItemCheck(top, kPosColumn, check);
        SetSubRowsCheck(top, kPosColumn, check);
    }
}

void CDialogSpecList::OnCollapseAll(bool collapse) {
    for (const POSITION top : m_List.GetFChildren(kRootRow)) {
        m_List.Collapse(top, collapse);
        // The image is set along with the state, matching what OnCollapse shows for a single
        // construction.
        m_List.SetFItemImage(top, kPosColumn, collapse ? kClosedFolder : kOpenFolder);
    }
}

}  // namespace tabulon
