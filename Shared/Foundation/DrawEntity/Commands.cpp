// CDrawEntity: the state of the command line, and picking.
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

constexpr int kAttModeNormal = 1;

// A prompt that refuses the input for ever must not hold the caller for ever.
constexpr int kMostAnswers = 10'000;

ResultCode FeedWhileActive(std::wstring_view command, std::wstring_view part, const wchar_t* input) {
    ResultCode status = RTNORM;
    for (int count = 0; status == RTNORM && CDrawEntity::IsCommandActive(command, part); ++count) {
        if (count == kMostAnswers) {
            gcedCommand({kCancelInput});
            return RTERROR;
        }
        status = gcedCommand({input});
    }
    return status;
}

}  // namespace

bool CDrawEntity::CheckDocumentOpen() {
    if (!curDoc()) gcutPrint(L"\nНет открытых документов.");
    return curDoc() != nullptr;
}

bool CDrawEntity::IsCommandActive(std::wstring_view command, std::wstring_view part) {
    const std::wstring names = gcedGetVarString(L"CMDNAMES");
    return !EqualsNoCase(names, command) && Contains(names, part);
}

ResultCode CDrawEntity::PauseWhileCommandActive(std::wstring_view command, std::wstring_view part) {
    return FeedWhileActive(command, part, kPauseInput);
}

ResultCode CDrawEntity::AnswerWhileCommandActive(std::wstring_view command, std::wstring_view part) {
    return FeedWhileActive(command, part, kEnterInput);
}

int CDrawEntity::GetCmdActive() {
    return gcedGetVarInt(L"CMDACTIVE");
}

bool CDrawEntity::IsGripEditCommand(std::wstring_view command) {
    return EqualsNoCase(command, L"GRIP_EDIT") || EqualsNoCase(command, L"GRIP_STRETCH") ||
           EqualsNoCase(command, L"_STRETCH_GRIP");
}

double CDrawEntity::GetAcadVer() {
    return ToDouble(gcedGetVarString(L"ACADVER"));
}

void CDrawEntity::EnsureAttModeNormal() {
    if (!curDoc() || gcedGetVarInt(L"ATTMODE") == kAttModeNormal) return;
    gcedSetVar(L"ATTMODE", kAttModeNormal);
    MessageBox(
        L"Будет изменен режим отображения атрибутов блока.\nСкрытые атрибуты отображаться не будут. "
        L"Регенерируйте чертеж.");
}

GcDbObjectId CDrawEntity::GetPickfirstEntity() {
    const SelectionSet selected = gcedSSGetFirst();
    return selected.size() == 1 ? selected.front() : GcDbObjectId();
}

void CDrawEntity::SelectIds(const GcDbObjectIdArray& ids) {
    if (!ids.empty()) gcedSSSetFirst(ids);
}

GcDbObjectId CDrawEntity::PickEntity(std::wstring_view prompt) {
    for (;;) {
        const auto picked = gcedEntSel(prompt);
        if (picked) return picked->id;
        if (picked.status == RTCAN) return {};
    }
}

void ResetPickfirst() {
    CDrawEntity::SelectIds(gcedSSGetFirst());
}
