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
    std::wstring names;
    GetSysVarString(L"CMDNAMES", names);
    return !EqualsNoCase(names, command) && Contains(names, part);
}

ResultCode CDrawEntity::PauseWhileCommandActive(std::wstring_view command, std::wstring_view part) {
    return FeedWhileActive(command, part, kPauseInput);
}

ResultCode CDrawEntity::AnswerWhileCommandActive(std::wstring_view command, std::wstring_view part) {
    return FeedWhileActive(command, part, kEnterInput);
}

int CDrawEntity::GetCmdActive() {
    int active = 0;
    GetSysVarInt(L"CMDACTIVE", active);
    return active;
}

bool CDrawEntity::IsGripEditCommand(std::wstring_view command) {
    return EqualsNoCase(command, L"GRIP_EDIT") || EqualsNoCase(command, L"GRIP_STRETCH") ||
           EqualsNoCase(command, L"_STRETCH_GRIP");
}

double CDrawEntity::GetAcadVer() {
    std::wstring version;
    GetSysVarString(L"ACADVER", version);
    return ToDouble(version);
}

void CDrawEntity::EnsureAttModeNormal() {
    int mode = kAttModeNormal;
    if (!curDoc() || !GetSysVarInt(L"ATTMODE", mode) || mode == kAttModeNormal) return;
    SetSysVarInt(L"ATTMODE", kAttModeNormal);
    MessageBox(
        L"Будет изменен режим отображения атрибутов блока.\nСкрытые атрибуты отображаться не будут. "
        L"Регенерируйте чертеж.");
}

GcDbObjectId CDrawEntity::GetPickfirstEntity(int* count) {
    const GcDbObjectIdArray selected = GetPickfirstEntities();
    if (selected.size() == 1) return selected.front();
    if (count) *count = static_cast<int>(selected.size());
    return {};
}

GcDbObjectIdArray CDrawEntity::GetPickfirstEntities() {
    return gcedSSGetFirst();
}

void CDrawEntity::SelectionSetToIds(const GcDbObjectIdArray& selection, GcDbObjectIdArray& ids) {
    ids.insert(ids.end(), selection.begin(), selection.end());
}

void CDrawEntity::SetPickfirst(const GcDbObjectIdArray& selection) {
    if (!selection.empty()) gcedSSSetFirst(selection);
}

GcDbObjectId CDrawEntity::PickEntity(std::wstring_view prompt) {
    for (;;) {
        const auto picked = gcedEntSel(prompt);
        if (picked) return picked->id;
        if (picked.status == RTCAN) return {};
    }
}

void ResetPickfirst() {
    CDrawEntity::SelectIds(CDrawEntity::GetPickfirstEntities());
}

GcDbDatabase* GetCurDocDatabase() {
    GcApDocument* document = curDoc();
    return document ? document->database() : nullptr;
}
