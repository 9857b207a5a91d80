// Buttons "Копировать в буфер" and "Вставить из буфера": picked rows go to the clipboard as lines of text, and such
// lines come back as new rows or as changes to drawn ones.
#include "Platform/Os/Clipboard.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Editor/DialogPaste.h"
#include "Tabulon/Rows/Editor/RowClipboard.h"

namespace tabulon {

void CDialogMain::CopyRowsToClipboard() {
    LogDebug("CDialogMain::CopyRowsToClipboard");
    MinimizeWindow();
    std::vector<GcDbObjectId> set;
    GcDbObjectIdArray picked;
    int columns = 0;
    int form = 0;
    SelectSpecRowBlocks(set, &columns, &form, &picked);
    std::wstring text;
    for (const GcDbObjectId id : picked)
        if (const auto row = ReadPosRecord(id)) text += ToClipboardLine(*row);
    // Nothing read leaves the clipboard as it was.
    if (!text.empty()) CDrawEntity::CopyTextToClipboard(text);
    RestoreMainDialog(kButtonDatabase);
}

void CDialogMain::PasteRowsFromClipboard() {
    LogDebug("CDialogMain::PasteRowsFromClipboard");
    CDialogPaste dialog(this);
    const int result = dialog.DoModal();
    if (result != CDialogPaste::kNew && result != CDialogPaste::kChange) return;
    const std::optional<std::wstring> text = os::ReadClipboard().text;
    if (!text) return;
    AttRecArray rows = ParseClipboardRows(*text);
    const bool add = CDrawEntity::GetSettingInt(L"Tabulon", L"SumKolST", 0) != 0;
    const double factor = CDrawEntity::GetSettingDouble(L"Tabulon", L"KoefKolST", 1);
    AddSpecRows(CDialogSpecList::kAccept, result == CDialogPaste::kChange, rows, add, factor, false, false, 1, 0);
}

}  // namespace tabulon
