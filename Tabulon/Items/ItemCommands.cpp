#include "Tabulon/Items/ItemCommands.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/OrthoModeScope.h"
#include "Shared/Jigs/EntityReactor.h"
#include "Tabulon/Core/DatabaseReactor.h"
#include "Tabulon/Core/UpkeepLinks.h"
#include "Tabulon/Items/DialogIzdelie.h"
#include "Tabulon/Items/EntIzdSpec.h"
#include "Tabulon/Items/EntIzdelie.h"
#include "Tabulon/Items/ItemRows.h"

namespace tabulon {
namespace {

// The mode of the rebuild of an edited item: what has changed since the dialog opened.
qnEntity::UpdateMode RebuildMode(const CDialogIzdelie& dialog) {
    if (dialog.params.scale != dialog.scaleOnOpening) return qnEntity::kPrepareAndUpdatePoints;
    if (dialog.params.typeCode != dialog.typeCodeOnOpening) return qnEntity::kUpdatePoints;
    return qnEntity::kKeepPoints;
}

void PlaceSpecification(const qnIzdelie& item, const CDialogIzdelie& dialog) {
    qnEntIzdSpec specification;
    specification.itemId = item.referenceId;
    specification.scaleSource = dialog.params.scale;
    specification.mark = dialog.params.mark;
    specification.link = dialog.params.link;
    if (dialog.params.writeToFile) specification.itemFile = dialog.params.file;
    specification.DragLoop();
}

}  // namespace

void izdelie_qn() {
    CDialogIzdelie dialog;
    const SelectionSet picked = gcedSSGetFirst();
    if (picked.size() == 1) dialog.editedItem = picked.front();
    gcedSSSetFirst({});

    for (;;) {
        if (dialog.DoModal() != IDOK) return;
        std::unique_ptr<qnIzdelie> item = dialog.CreateIzdelieEntity();
        if (!item) {
            MessageBox(L"Ошибка создания изделия");
            return;
        }
        item->BuildBarRecords();
        qnEnt::DragStatus status = qnEnt::kNormal;
        if (!dialog.editedItem) {
            const OrthoModeScope ortho(false);
            do {
                status = item->Drag();
            } while (status != qnEnt::kNormal && status != qnEnt::kKW1 && status != qnEnt::kCancel);
            if (status == qnEnt::kNormal) item->Commit();
        } else {
            item->scaleSource = item->scale = dialog.params.scale;
            if (!item->UpdateFromReference(dialog.editedItem, RebuildMode(dialog))) return;
        }
        if (status == qnEnt::kKW1) continue;
        if (status != qnEnt::kNormal || !item->referenceId) return;
        PlaceSpecification(*item, dialog);
        return;
    }
}

bool CheckIfIzdModified() {
    LogInfo("qnIzdEntityReactor::CheckIfIzdModified");
    qnEntityReactor* reactor = gIzdEntityReactor.get();
    if (!reactor) return false;
    const bool oneGripMoved = reactor->enabled && reactor->attrPoints.size() == 1 && !reactor->movedAttrIds.empty();
    bool rebuilt = false;
    if (oneGripMoved) {
        const GcDbObjectId attribute = reactor->movedAttrIds.front();
        const GcGePoint3d oldPosition = reactor->attrPoints.front();
        const GcDbObjectId itemId = CDrawEntity::GetOwnerId(attribute);
        if (const auto* item = Peek<GcDbBlockReference>(itemId)) {
            CDialogIzdelie dialog;
            dialog.params.typeCode = GetQuorinTypeCode(item->blockTableRecord());
            if (std::unique_ptr<qnIzdelie> rebuilder = dialog.CreateIzdelieEntity()) {
                rebuilder->reactor = reactor;
                rebuilt = rebuilder->Redraw(attribute, oldPosition);
            }
            if (dialog.options.IsWindow()) dialog.options.DestroyWindow();
            ResetPickfirst();
        }
    }
    reactor->ClearData();
    return rebuilt;
}

void StartItems() {
    gUpkeepLinks.checkItemModified = CheckIfIzdModified;
    LinkItemRows();
}

}  // namespace tabulon
