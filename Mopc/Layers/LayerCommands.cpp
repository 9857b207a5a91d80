#include "Mopc/Layers/LayerCommands.h"

#include "Mopc/Layers/DialogLImport.h"
#include "Mopc/Layers/DialogLayMove.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entity.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {

void LayerToolsCommand() {
    CDialogLayMove dialog;
    dialog.DoModal();
    if (dialog.Changed()) gcedCommand({L"_REGENALL"});
}

void SetAllLayersLocked(bool locked) {
    const GcDbDatabase& drawing = *gcdbWorkingDatabase();
    for (const GcDbObjectId layer : drawing.layerTable().ids())
        if (layer != drawing.clayer()) CDrawEntity::SetLayerLocked(layer, locked);
}

void CopyToLayersCommand() {
    constexpr std::wstring_view kLastLayerKey = L"CTL_Lay";
    const auto selection = gcedSSGet();
    if (!selection) return;
    CDialogLImport dialog;
    dialog.caption = L"Укажите слой";
    dialog.preselected = CDrawEntity::GetSettingString({}, kLastLayerKey);
    if (dialog.DoModal() != IDOK) return;
    CDrawEntity::SetSettingString({}, kLastLayerKey, dialog.chosen.front());

    CDrawEntity drawer;
    for (const std::wstring& layer : dialog.chosen) {
        drawer.layer = layer;
        for (const GcDbObjectId id : *selection)
            if (const auto* entity = Peek<GcDbEntity>(id)) drawer.AddEntity(entity->clone(), false);
    }
}

}  // namespace mopc
