#include "Mopc/Rescue/SosCommand.h"

#include "Mopc/Core/DrawingWalk.h"
#include "Mopc/Rescue/DialogSOS.h"
#include "Mopc/Rescue/Proxies.h"
#include "Mopc/Rescue/References.h"
#include "Mopc/Rescue/TempFolders.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

using enum SosOptions::Step;

void Queue(std::wstring_view text) {
    gcDocManager().sendStringToExecute(curDoc(), text);
}

void RestoreVariables(const SosOptions& options) {
    constexpr int kMillimetres = 4;
    const struct {
        SosOptions::Step step;
        const wchar_t* name;
        SysVarValue value;
    } variables[] = {{kFileDia, L"FILEDIA", 1},
                     {kPickFirst, L"PICKFIRST", 1},
                     {kPickAdd, L"PICKADD", 1},
                     {kLayerEval, L"LAYEREVAL", 0},
                     {kMirrText, L"MIRRTEXT", 0},
                     {kEdgeMode, L"EDGEMODE", 1},
                     {kFillMode, L"FILLMODE", 1},
                     {kFillMode, L"TEXTFILL", 1},
                     {kInsBase, L"INSBASE", GcGePoint3d()},
                     {kInsUnits, L"INSUNITS", kMillimetres},
                     {kAutoSave, L"SAVETIME", options.autoSaveMinutes}};
    gcutPrint(L"\nУстановка системных переменнных....");
    for (const auto& variable : variables)
        if (options.steps[variable.step]) gcedSetVar(variable.name, variable.value);
}

void ResetUcsFollow() {
    gcutPrint(L"\nВоостановление UCSFOLLOW = 0 в всех видовых экранах....");
    for (const GcDbObjectId id : gcedSSGetAll({{kDxfStart, L"VIEWPORT"}}))
        if (const auto viewport = Open<GcDbViewport>(id, kForWrite)) viewport->setUcsFollowMode(false);
}

void FixTickBlocks() {
    constexpr double kHalf = 0.5;
    for (const GcDbObjectId id : EntitiesWithAttributes(CDrawEntity::GetBlockId(L"_Oblique"))) {
        const auto line = Open<GcDbLine>(id, kForWrite);
        if (!line) continue;
        line->setLayer(L"0");
        line->setStartPoint({-kHalf, -kHalf, 0});
        line->setEndPoint({kHalf, kHalf, 0});
    }
    for (const GcDbObjectId id : EntitiesWithAttributes(CDrawEntity::GetBlockId(L"_ArchTick"))) {
        const auto polyline = Open<GcDbPolyline>(id, kForWrite);
        if (!polyline) continue;
        polyline->setLayer(L"0");
        polyline->setPointAt(0, {-kHalf, -kHalf});
        polyline->setPointAt(1, {kHalf, kHalf});
    }
}

void DisassociateDimensions() {
    gcutPrint(L"\nУдаление ассоциативности размеров....");
    CDrawEntity::SetSysVarInt(L"DIMASSOC", 1);
    gcedCommand({L"_DIMDISASSOCIATE", L"_all", kEnterInput});
}

void TidyReferences(const SosOptions& options) {
    if (options.steps[kRelativePaths]) {
        gcutPrint(L"\nПреобразование путей внешних ссылок....");
        MakeReferencePathsRelative();
    }
    if (options.steps[kOrphanReferences]) {
        gcutPrint(L"\nУдаление неиспользуемых внешних ссылок....");
        EraseOrphanReferences();
    }
}

// These run when the command has ended, so the purge also takes what the other steps leave unused.
void QueueLaterSteps(const SosOptions& options) {
    if (options.steps[kScripts]) {
        gcutPrint(L"\nЗапуск скриптов...");
        SystemUtil::LoadFiles(CDrawEntity::GetModuleFolder() + L"\\SOS", false);
    }
    if (options.steps[kPurge]) Queue(L"(command \"_-purge\" \"_all\" \"*\" \"_n\") ");
    if (options.steps[kAudit]) Queue(L"_audit _y ");
    if (options.steps[kScaleList]) Queue(L"_-scalelistedit _r _y _e ");
    Queue(kCancelInput);
    Queue(kCancelInput);
    if (options.fixTicks) Queue(L"_REGENALL ");
}

void Rescue(const SosOptions& options) {
    MessageBox(L"Откиньтесь на спинку кресла и дождитесь окончания работы команды.");
    RestoreVariables(options);
    if (options.steps[kUcsFollow]) ResetUcsFollow();
    if (options.fixTicks) FixTickBlocks();
    if (options.steps[kDisassociate]) DisassociateDimensions();
    if (options.steps[kTempFolders] && options.tempDays >= 0) {
        gcutPrint(L"\nОчистка временных файлов....");
        CleanTempFolders(options.tempDays);
    }
    if (options.steps[kDgnLinestyles]) CDrawEntity::EraseNamedDictionary(L"ACAD_DGNLINESTYLECOMP");
    TidyReferences(options);
    QueueLaterSteps(options);
    if (!options.steps[kDeleteProxies]) return;
    if (options.steps[kExplodeProxies]) ExplodeProxies();
    DeleteProxies();
}

}  // namespace

void SosCommand() {
    CDialogSOS dialog;
    const int result = dialog.DoModal();
    if (result == IDOK) Rescue(dialog.options);
    if (result == CDialogSOS::kFlatten) Queue(L"flatten_qn ");
}

}  // namespace mopc
