/*
 * Runs the upkeep around commands. Before a command, pending block texts are refreshed, old notes
 * of the object reactors are cleared, and the specifications are updated if the command calls for
 * it. While the command runs, the database reactor feeds the object reactors; at its end those
 * notes drive the update of the marks and are then cleared. Work of other parts is reached through
 * gUpkeepLinks, whose entries may be empty and are tested before each call.
 */
#include "Tabulon/Core/EditorReactor.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/DatabaseReactor.h"
#include "Tabulon/Core/Scale.h"
#include "Tabulon/Core/UpkeepLinks.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Positions/PosXData.h"

namespace tabulon {

UpkeepLinks gUpkeepLinks;
std::unique_ptr<qnEditorReactor> gEditorReactor;

namespace {

// However often the update asks for one more.
constexpr int kMaxSpecificationPasses = 5;
// The answer by which updateSpecifications asks to be run again. Answers 2, 2, 0 make three
// passes; a constant 2 stops after five.
constexpr int kAnotherPass = 2;

bool IsOneOf(std::wstring_view command, std::initializer_list<std::wstring_view> names) {
    return std::ranges::any_of(names, [&](std::wstring_view name) { return EqualsNoCase(command, name); });
}

bool IsOverkill(std::wstring_view command) {
    return IsOneOf(command, {L"-OVERKILL", L"OVERKILL"});
}

// The suffix counts in upper case only.
bool IsModuleCommand(std::wstring_view command) {
    return command.ends_with(L"_QN");
}

void ReapplyScale() {
    if (curDoc()) setscale_qn(CDrawEntity::GetQuorinScale(), false, curDoc());
}

// MIRROR has an update of its own, and after the six commands listed below the leaders are left
// alone. After any other command they are updated.
void FollowPositions(std::wstring_view command) {
    if (!gPosEntityReactor) return;
    if (EqualsNoCase(command, L"MIRROR"))
        gPosEntityReactor->UpdateMirroredPositions();
    else if (!IsOneOf(command, {L"PASTECLIP", L"COPY", L"STRETCH", L"REFEDIT", L"REFCLOSE", L"MOVECOPY"}))
        gPosEntityReactor->UpdateLeaders();
}

// A drawing that was just saved must not change, and a block that was just inserted may still get its texts.
void RefreshQueuedBlocks(std::wstring_view command) {
    // After an insertion the queue is kept, and the start of the next command refreshes it.
    if (!gPosEntityReactor || IsOneOf(command, {L"INSERT", L"-INSERT"})) return;
    if (IsOneOf(command, {L"SAVE", L"QSAVE"}))
        gPosEntityReactor->DropModifiedDynBlocks();
    else
        gPosEntityReactor->UpdateObjWithFields();
}

// A grip edit of an item opens its dialog, which redraws the item; marks are then not touched.
bool CheckGripEdit(std::wstring_view command) {
    LogDebug("qnEditorReactor::CheckGripEdit");
    // The order matters: checkItemModified may open a dialog, so it is asked only after a grip
    // edit and only if the link is set.
    return CDrawEntity::IsGripEditCommand(command) && gUpkeepLinks.checkItemModified &&
           gUpkeepLinks.checkItemModified();
}

}  // namespace

std::wstring GetElCableLayer() {
    return CDrawEntity::GetSettingString(L"Electrical", L"ElCable_Layer", L"Эл_Кабель");
}

std::wstring GetElSectLayer() {
    return CDrawEntity::GetSettingString(L"Electrical", L"ElSect_Layer", L"Эл_Трасса");
}

void qnEditorReactor::commandWillStart(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandWillStart", command);
    // Comes before the clearing, so that the command starts without notes left from earlier
    // changes or from this refresh.
    if (gPosEntityReactor) gPosEntityReactor->UpdateObjWithFields();
    ClearObjReactorsData();
    LogDebug("qnEditorReactor::CheckUpdateSpecification");
    // Without a drawing there is nothing to bring up to date, and the command itself says that there is none.
    if (curDoc() && CDrawEntity::CheckIsUpdateFields(command)) UpdateSpecification();
    // Last, so that the cable recalculation inside UpdateSpecification still finds the layers in
    // their usual state.
    if (IsOverkill(command)) LockCableLayers();
}

void qnEditorReactor::commandEnded(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandEnded", command);
    if (IsModuleCommand(command) || IsOneOf(command, {L"MSPACE", L"PSPACE", L"MOPC_QN"})) ReapplyScale();
    // Has to precede ClearObjReactorsData, which discards what the reactors noted during the
    // command.
    if (!CheckGripEdit(command)) FollowPositions(command);
    ClearObjReactorsData();

    RefreshQueuedBlocks(command);

    if (IsOverkill(command)) RestoreCableLayers();
    // The ending "-INSERT" uses up the request of MarkNextInsertedBlock. A plain INSERT leaves the
    // request standing, and the end of any other command drops it.
    if (EqualsNoCase(command, L"-INSERT"))
        MarkInsertedBlock();
    else if (!EqualsNoCase(command, L"INSERT"))
        ForgetNextInsertedBlock();  // the insertion runs inside the command that asked for it, or not at all
}

// Neither marks nor queued blocks are updated here; the queue waits for the next command. The
// layers still have to be unlocked, or a cancelled OVERKILL would leave them locked.
void qnEditorReactor::commandCancelled(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandCancelled", command);
    ClearObjReactorsData();
    if (IsOverkill(command)) RestoreCableLayers();
    if (!EqualsNoCase(command, L"INSERT")) ForgetNextInsertedBlock();
}

void qnEditorReactor::commandFailed(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandFailed", command);
    commandCancelled(command);
}

void qnEditorReactor::layoutSwitched(const std::wstring&) {
    LogDebug("qnEditorReactor::layoutSwitched");
    ReapplyScale();
}

void qnEditorReactor::endDwgOpen(GcDbDatabase*, const std::wstring&) {
    AddQuorinReactors();
}

void qnEditorReactor::AddQuorinReactors() {
    LogDebug("qnEditorReactor::AddQuorinReactors");
}

void qnEditorReactor::UpdateSpecification() {
    LogDebug("qnEditorReactor::UpdateSpecification");
    if (gUpkeepLinks.updateSpecifications) {
        for (int pass = 0; pass < kMaxSpecificationPasses; ++pass)
            if (gUpkeepLinks.updateSpecifications() != kAnotherPass) break;
    }
    // Once, after the last pass, so the cables are recalculated when the specifications are done.
    if (gUpkeepLinks.recalcCables) gUpkeepLinks.recalcCables();
}

void qnEditorReactor::ClearObjReactorsData() {
    LogDebug("qnEditorReactor::ClearObjReactorsData");
    if (gPosEntityReactor) gPosEntityReactor->ClearData();
    if (gIzdEntityReactor) gIzdEntityReactor->ClearData();
}

void qnEditorReactor::LockCableLayers() {
    // Releases whatever an earlier lock left behind, so the list starts empty.
    RestoreCableLayers();
    for (const std::wstring& name : {GetElCableLayer(), GetElSectLayer()}) {
        const GcDbObjectId layerId = CDrawEntity::GetLayerId(name);
        // A layer that was locked beforehand is not recorded and hence stays locked afterwards. If
        // both settings name one layer, the second turn finds it locked and skips it.
        if (!layerId || CDrawEntity::IsLayerLocked(layerId)) continue;
        if (CDrawEntity::SetLayerLocked(layerId, true)) lockedLayers_.push_back(layerId);
    }
}

void qnEditorReactor::RestoreCableLayers() {
    // The list is emptied before the unlocking, so a repeated call does nothing.
    for (const GcDbObjectId layerId : std::exchange(lockedLayers_, {})) CDrawEntity::SetLayerLocked(layerId, false);
}

void qnEditorReactor::MarkNextInsertedBlock() {
    insertMarkId_ = CDrawEntity::GetLastEntityId();
}

void qnEditorReactor::MarkInsertedBlock() {
    // Taking the value out makes the request good for one insertion. Nothing happens if none was
    // made.
    const auto before = std::exchange(insertMarkId_, std::nullopt);
    if (!before || !gcdbWorkingDatabase()) return;
    const GcDbObjectId inserted = CDrawEntity::GetLastEntityId();
    // The last entity is unchanged, so no block was added.
    if (inserted == *before) return;
    // If the document cannot be locked, the block stays unmarked.
    if (const QnAxDocLock lock; lock) SetUpdatableMark(1, inserted);
}

}  // namespace tabulon
