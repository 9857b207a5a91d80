// "REDKGI_QN": the item editor on the item file in use, for the user, for the row editor's current row, or for the
// item page of the database dialog, which waits for the item that the user makes.
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Items/DialogAddIzd.h"
#include "Tabulon/Marks/PosBlockEditing.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kDrawingItemsText = L"!<Текущий файл чертежа>!";

// The rows of what the user picks, and the item's name as the pick gives it.
std::wstring CollectItemRowsFromDrawing(std::vector<std::wstring>& rows, std::wstring& konstr) {
    const SelectionSet picked = gcedSSGet({{kDxfStart, L"TEXT,INSERT"}}).value;
    return GetPosTextFromSelection(picked, rows, konstr);
}

std::wstring ChosenFile(const CDialogAddIzd& editor) {
    return editor.inDrawing ? std::wstring(kDrawingItemFile) : editor.itemFile;
}

}  // namespace

void redkgi_qn() {
    auto editor = std::make_unique<CDialogAddIzd>();
    std::wstring file;
    CDialogMain* row = gRowEditor;
    if (row && !row->FILEIZD.empty()) file = row->FILEIZD;
    if (!gItemChoice.empty()) {
        file = gItemChoice;
        editor->choiceMode = true;
    }
    // Rows of different item files hand over "<>", which names no file: the editor starts as from the command line.
    if (file == kMixedValue) file.clear();
    if (file.empty()) {
        editor->inDrawing = CDrawEntity::GetSettingInt(kGeneralSection, L"bKGIFile", 0) != 0;
        editor->itemFile = CDrawEntity::GetSettingString(kGeneralSection, L"KGIFile");
    } else if (file == kDrawingItemFile || file == kDrawingItemsText) {
        editor->inDrawing = true;
        editor->itemFile = CDrawEntity::GetSettingString(kGeneralSection, L"KGIFile");
    } else {
        editor->inDrawing = false;
        editor->itemFile = file;
    }
    editor->dbFolder = GetDBPath();

    // Each pick ends one editor and opens the next with the components found.
    std::vector<std::wstring> rows;
    while (editor->DoModal() == CDialogAddIzd::kFromDrawing) {
        auto next = std::make_unique<CDialogAddIzd>();
        next->itemFile = editor->itemFile;
        next->inDrawing = editor->inDrawing;
        next->dbFolder = editor->dbFolder;
        next->choiceMode = editor->choiceMode;
        editor.reset();
        rows.clear();
        std::wstring konstr;
        next->itemName = CollectItemRowsFromDrawing(rows, konstr);
        next->colorText = konstr;  // the construction of the picked positions
        next->initialComponents = rows.empty() ? nullptr : &rows;
        editor = std::move(next);
    }

    // The database dialog that asked waits for the item; the row editor then takes it from there, if at all.
    row = gRowEditor;
    if (!gItemChoice.empty()) {
        gItemChoice = ChosenFile(*editor) + std::wstring(kItemChoiceSeparator) + editor->itemName;
    } else if (row && !row->FILEIZD.empty()) {
        row->FILEIZD = ChosenFile(*editor);
        row->IZD = editor->itemName;
    }
    CDrawEntity::SetSettingString(kGeneralSection, L"KGIFile", editor->itemFile, true);
    CDrawEntity::SetSettingInt(kGeneralSection, L"bKGIFile", editor->inDrawing ? 1 : 0, true);
}

}  // namespace tabulon
