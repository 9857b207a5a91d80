#include "Tabulon/Core/EditorReactor.h"

#include <algorithm>

#include "Platform/Editor/DocManager.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/Scale.h"
#include "Tabulon/Marks/PosEntityReactor.h"

namespace tabulon {
namespace {

bool IsOneOf(std::wstring_view command, std::initializer_list<std::wstring_view> names) {
    return std::ranges::find(names, command) != names.end();
}

void ReapplyScale() {
    if (curDoc()) setscale_qn(CDrawEntity::GetQuorinScale(), false, curDoc());
}

void FollowPositions(std::wstring_view command) {
    if (command == L"MIRROR")
        gPosEntityReactor->UpdateMirroredPositions();
    else if (!IsOneOf(command, {L"PASTECLIP", L"COPY", L"STRETCH", L"REFEDIT", L"REFCLOSE", L"MOVECOPY"}))
        gPosEntityReactor->UpdateLeaders();
}

}  // namespace

void qnEditorReactor::commandWillStart(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandWillStart", command);
    gPosEntityReactor->UpdateObjWithFields();
    gPosEntityReactor->ClearData();
}

void qnEditorReactor::commandEnded(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandEnded", command);
    if (command.ends_with(L"_QN") || IsOneOf(command, {L"MSPACE", L"PSPACE"})) ReapplyScale();
    FollowPositions(command);
    gPosEntityReactor->ClearData();

    // A drawing that was just saved must not change, and a block that was just inserted may still get its texts.
    if (IsOneOf(command, {L"SAVE", L"QSAVE"}))
        gPosEntityReactor->DropModifiedDynBlocks();
    else if (!IsOneOf(command, {L"INSERT", L"-INSERT"}))
        gPosEntityReactor->UpdateObjWithFields();
}

void qnEditorReactor::commandCancelled(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandCancelled", command);
    gPosEntityReactor->ClearData();
}

void qnEditorReactor::layoutSwitched(const std::wstring&) {
    LogDebug("qnEditorReactor::layoutSwitched");
    ReapplyScale();
}

}  // namespace tabulon
