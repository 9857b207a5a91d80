// Opening, saving and closing drawings, and quitting; undo and redo.
#include "Platform/Database/UndoHistory.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Wnd.h"

namespace commands {
namespace {

// A point in a name such as "лист 1.2" starts no extension.
std::wstring AsDrawingName(const std::wstring& path) {
    // "лист 1.2" becomes "лист 1.2.dwg", while "план.DXF" stays as it is.
    const bool hasExtension = EndsWithNoCase(path, L".dwg") || EndsWithNoCase(path, L".dxf");
    return hasExtension ? path : path + L".dwg";
}

void New() {
    gcDocManager().newDocument();
}

void OpenDrawing() {
    const auto path = gcedGetFileName(L"Открыть чертеж", FileUse::kOpen, kDrawingFilter);
    // An .sv$ file is opened under its own name; AsDrawingName would add .dwg to it and look for
    // another file.
    if (path) gcDocManager().openDocument(EndsWithNoCase(*path, L".sv$") ? *path : AsDrawingName(*path));
}

void SaveAs() {
    const auto path = gcedGetFileName(L"Сохранить чертеж", FileUse::kSave, kDrawingFilter, curDoc()->fileName());
    if (path) curDoc()->saveAs(AsDrawingName(*path));
}

void QuickSave() {
    if (curDoc()->isNamed()) {
        // The name is copied first, so that saveAs doesn't read it from the very document it is
        // working on.
        curDoc()->saveAs(std::wstring(curDoc()->fileName()));
    } else {
        SaveAs();
    }
}

void Close() {
    gcDocManager().closeDocument(curDoc());
}

// As the main window's close: the question about each changed drawing, then the end.
void Quit() {
    // Posting returns at once, so this command has ended by the time the window handles the
    // message.
    gcedGetGcadFrame()->PostMessage(WM_CLOSE);
}

void Undo() {
    // The step holds the name of what was undone, or nothing when the history has no more to undo.
    const auto step = Drawing().undoHistory().undo();
    gcutPrint(step ? L"\nОтменено: " + *step : L"\nНечего отменять.");
}

void Redo() {
    const auto step = Drawing().undoHistory().redo();
    gcutPrint(step ? L"\nПовторено: " + *step : L"\nНечего повторять.");
}

}  // namespace

// The commands marked as needing no document are those whose bodies never touch the current one;
// closing and saving do. U and REDO walk through the undo history themselves and so leave no
// marker in it.
CommandTable FileCommands() {
    return {
        {L"NEW", New, kCmdNoDocument | kCmdNoUndoMarker},
        {L"OPEN", OpenDrawing, kCmdNoDocument | kCmdNoUndoMarker},
        {L"QSAVE", QuickSave},
        {L"SAVEAS", SaveAs},
        {L"CLOSE", Close, kCmdNoUndoMarker},
        {L"QUIT", Quit, kCmdNoDocument | kCmdNoUndoMarker},
        {L"EXIT", Quit, kCmdNoDocument | kCmdNoUndoMarker},
        {L"U", Undo, kCmdNoUndoMarker},
        {L"REDO", Redo, kCmdNoUndoMarker},
    };
}

}  // namespace commands
