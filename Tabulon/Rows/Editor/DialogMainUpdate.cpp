// Updatable specifications: rows and marks that carry "Quorin-FLD" are brought in line after the commands that the
// editor reactor names (UV among them). A hidden editor of its own does the work, so the open one keeps its row, and
// every table of the drawing is matched against all the positions, whatever form it has.
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

constexpr int kMostPasses = 10;

int UpdatableCode(GcDbObjectId id) {
    for (const auto& item : CDrawEntity::GetXData(id, kFieldApp))
        if (item.code == 1071) return item.asInt();
    return 0;
}

}  // namespace

// The action of MKUPD_QN.
void SetSpecRowsUpdatable(int code) {
    gcutPrint(L"\nУкажите записи спецификации и позиций.");
    auto answer = gcedSSGet({{0, L"INSERT"}});
    if (!answer || answer->empty()) return;
    SelectionSet set = *answer;
    GcDbObjectIdArray ids;
    CDialogMain::CreateIdArrayForPos(set, ids, true);
    CDrawEntity::SelectionSetToIds(set, ids);
    for (const GcDbObjectId id : ids) SetUpdatableMark(code, id);
}

int CDialogMain::GetPosAndSpecRowsAsArrayId(GcDbObjectIdArray& ids, SelectionSet& set, bool rows, bool updatableOnly) {
    LogDebug("CDialogMain::GetPosAndSpecRowsAsArrayId");
    ValueList filter{{0, L"INSERT"}};
    if (updatableOnly) filter.push_back({1001, kFieldApp});
    set = gcedSSGetAll(filter);
    if (set.empty()) return 0;
    CreateIdArrayForPos(set, ids, rows);
    if (!set.empty() || !rows) return static_cast<int>(ids.size());
    set.clear();
    return 0;
}

int CDialogMain::DoUpdateSpecification() {
    LogDebug("CDialogMain::DoUpdateSpecification");
    GcDbObjectIdArray positions;
    SelectionSet rows;
    if (GetPosAndSpecRowsAsArrayId(positions, rows, true, true) == 0) return 0;

    // The scope gives the open editor back with its count of extra quantity columns.
    auto* editor = new CDialogMain();
    editor->NoSave = 1;
    editor->Quiet = 1;
    int result = 0;
    {
        const RowEditorScope current(*editor);
        editor->CreateHidden();
        editor->Updatable = 1;
        result = editor->UpdateSpecification(positions, rows, nullptr);
    }
    editor->DestroyWindow();  // deletes it
    return result;
}

int CDialogMain::UpdateSpecification(GcDbObjectIdArray& ids, SelectionSet& rows, CDialogSpecList* list) {
    LogDebug("CDialogMain::UpdateSpecification");
    std::unique_ptr<CDialogSpecList> own;
    if (!list) {
        own = std::make_unique<CDialogSpecList>();
        own->m_pIds = &ids;
        own->m_bSaveOptions = false;
        if (own->CreateHidden()) own->SendCommand(CDialogSpecList::kAccept);
        list = own.get();
    }
    int column = 0;
    int result = 1;
    std::vector<std::wstring> leftover;
    for (int pass = 0; pass < kMostPasses && !rows.empty(); ++pass) {
        // Each pass takes the rows of one form; all of them are matched against every position.
        AttRecArray records = list->m_ArrayGroupSpec;
        EditBlockFromPos(records, leftover, false, 1.0, column, rows, true, list->m_nKolColumns);
        if (own) {
            if (ExecMapEditedRows()) result = 2;
            ClearMapEditedRows();
            for (const GcDbObjectId id : PickedIds)
                if (UpdatableCode(id) == 1) ResetKolColumnAndTotal(id, column);
        }
        PickedIds.clear();
        PickedRows.clear();
    }
    return result;
}

}  // namespace tabulon
