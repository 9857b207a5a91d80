#include "Folio/FolioCommand.h"

#include "Folio/DialogMainDraw.h"
#include "Folio/LispProgram.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Lisp/Quote.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace folio {
namespace {

void OpenDrawing(std::wstring_view path) {
    const std::wstring quoted = QuoteLispString(Replace(path, L"\\", L"/"));
    gcDocManager().sendStringToExecute(curDoc(), L"(vl-load-com) ");
    gcDocManager().sendStringToExecute(
        curDoc(), L"(vla-Activate (vla-Open (vla-get-Documents (vlax-get-acad-object)) " + quoted + L")) ");
}

// The view of a drawing is a block inside it. The user answers what is left: the point and the rotation.
void InsertDrawing(const LibraryChoice& choice) {
    std::wstring name = choice.insertPath;
    if (IsDrawingPath(name) && !choice.view.empty()) {
        CDrawEntity::ImportBlockDefinition(name, choice.view);
        name = choice.view;
    }
    const ResultCode status = choice.explode ? gcedCommand({L"_-insert", L'*' + name, kPauseInput, choice.scale})
                                             : gcedCommand({L"_-insert", name, L"_s", choice.scale});
    if (status == RTNORM) CDrawEntity::PauseWhileCommandActive(L"FOLIO_QN", L"-INSERT");
}

}  // namespace

void FolioCommand() {
    DeleteOldLispFiles();
    CDialogMainDraw browser(os::JoinPath(CDrawEntity::GetModuleFolder(), L"Folio"));
    const int result = browser.DoModal();
    const LibraryChoice& choice = browser.Choice();
    if (choice.insertPath.empty()) {
        RunLispProgram(choice.program);
    } else if (result == CDialogMainDraw::kOpenButton) {
        OpenDrawing(choice.insertPath);
    } else {
        InsertDrawing(choice);
    }
}

}  // namespace folio
