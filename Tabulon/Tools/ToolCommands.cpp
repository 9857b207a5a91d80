#include "Tabulon/Tools/ToolCommands.h"

#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/Conventions.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {

void addattr_qn() {
    SelectionSet set;
    int columnCount = 0;
    int form = 0;
    GcDbObjectIdArray rows;
    // Rows of different forms are refused by the pick itself, and then nothing is selected.
    if (!SelectSpecRowBlocks(set, &columnCount, &form, &rows) || rows.empty()) {
        MessageBox(L"Ничего не выбрано.");
        return;
    }
    CDialogString dialog;
    dialog.m_strCaption = L"Задайте значение атрибуту";
    if (dialog.DoModal() != IDOK) return;
    // The helper never writes an empty value over an existing one, but an empty answer is how a multiplier is
    // cleared.
    const std::wstring& value = dialog.m_strValue;
    for (const GcDbObjectId row : rows) {
        if (value.empty() && BlockUtil::SetAttributeValue(row, L"МНОЖИТЕЛЬ", value)) continue;
        BlockUtil::SetOrAddAttribute(row, L"МНОЖИТЕЛЬ", value, true);
    }
}

void uv() {}

}  // namespace tabulon
