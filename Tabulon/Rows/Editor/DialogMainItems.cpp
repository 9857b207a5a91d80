#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/Items/DialogDBIzd.h"
#include "Tabulon/Items/DialogAddIzd.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/RowTexts.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {

void CDialogMain::ClearMapEditedRows() {
    LogDebug("CDialogMain::ClearMapEditedRows");
    EditedRowsMap.clear();
}

void CDialogMain::AddToMapEditedRows(const AttRec& row) {
    LogDebug("CDialogMain::AddToMapEditedRows");
    EditedRowsMap[row.KonstrNumber].push_back(row.RefId);
}

bool CDialogMain::ExecMapEditedRows() {
    LogDebug("CDialogMain::ExecMapEditedRows");
    bool changed = false;
    for (const auto& [number, ids] : EditedRowsMap) {
        const std::wstring name = ReadKonstrRecord(number).name;
        CDialogAddIzd items;
        const std::wstring file = items.UpdateIzdInFile(name, ids);
        // A construction that no item stands for has no record, and so no file.
        if (file.empty()) continue;
        SourceKind = 1;
        FILEIZD = file;
        if (Database().ItemsPage().FindData(name)) {
            Mas = SplitAtBarLocal(Mas, false);
            if (SetKonstrMassText(name, Mas)) changed = true;
        }
    }
    return changed;
}

}  // namespace tabulon
