// Giving rows new positions: the position marks gathered into a row take the text of "Нов. поз.", and automatic
// positions are made anew from the element and its length.
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DocLock.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {

void CDialogSpecList::OverridePosFromRow(POSITION row) {
    if (m_List.GetNextFRow(row, FLNR_PARENT) == kRootRow) {
        if (MessageBox(L"Переопределить все позиции конструкции ?", MB_ICONQUESTION | MB_YESNO) != IDYES) return;
        for (const POSITION child : m_List.GetFChildren(row)) OverridePos(child);
        return;
    }
    if (MessageBox(L"Переопределить позицию ?", MB_ICONQUESTION | MB_YESNO) == IDYES) OverridePos(row);
}

// The marks change at once; closing the list does not undo it.
void CDialogSpecList::OverridePos(POSITION row) {
    const std::wstring newPos = m_List.GetFItemText(row, kNewPosColumn);
    if (newPos.empty()) return;
    const PosIdList* blocks = FindGatheredBlocks(row);
    if (!blocks) return;
    AttRec record;
    PutDataToAttRec(row, record);
    record.PosOverride = newPos;
    QnAxDocLock lock;
    if (!lock) return;
    bool noFile = false;
    for (size_t i = 0; i < blocks->ids.size(); ++i) {
        const GcDbObjectId id = blocks->ids[i];
        const std::wstring& suffix = blocks->suffixes[i];
        if (auto block = Open<GcDbBlockReference>(id, kForWrite)) {
            // Opening the mark for write tells the position reactor, which refits the mark and its leader.
            BlockUtil::SetAttributeValue(id, L"ПОЗИЦИЯ" + suffix, newPos);
        }
        if (!noFile && BlockUtil::GetAttributeText(id, L"IDD" + suffix).empty())
            noFile = BlockUtil::GetAttributeText(id, L"FILE" + suffix).empty();
    }
    if (gPosEntityReactor) gPosEntityReactor->UpdateLeaders();
    m_List.SetFItemText(row, kPosColumn, newPos);
    // A mark that names no element keeps it under the new key through its item record.
    if (noFile) ApplyChangesForRow(row, false);
    // The updatable rows that show these marks take the new position at once.
    if (SelectionSet updated; gRowEditor && CreateCopySSet(updated)) {
        m_ArrayGroupSpec.push_back(record);
        GcDbObjectIdArray ids = blocks->ids;
        gRowEditor->UpdateSpecification(ids, updated, this);
        m_ArrayGroupSpec.clear();
    }
    if (gRowEditor) gRowEditor->EditedRowsMap.clear();
}

void CDialogSpecList::CreateAutoPos(POSITION row, std::wstring length) {
    if (m_List.GetFItemCheck(row, kLengthColumn) == 1) return;
    if (length.empty()) length = m_List.GetFItemText(row, kLengthColumn);
    const bool isArea = FindKolMultiplier(length) > 0;
    const std::wstring key = MakePosRecordKey(m_List.GetFItemText(row, kProfileColumn), length, m_dlgAutoPos);
    if (key.empty()) return;
    m_List.SetFItemText(row, kNewPosColumn,
                        ComposePosText(key, m_List.GetFItemText(row, kPosColumn), m_dlgAutoPos.separator, L"", isArea));
}

}  // namespace tabulon
