/*
 * Runs the item commands and redraws an item after a grip edit. Creating and editing share one
 * path: the dialog collects the parameters, a qnIzdelie made from it draws the block, and a
 * specification tied to the block's reference follows. A grip edit arrives through
 * CheckIfIzdModified, which takes the moved grip from the shared entity reactor and makes a
 * drawing object for that one redraw. StartItems has to run before the module's reactors ask
 * anything of items, because it fills the links they call.
 */
#include "Tabulon/Items/ItemCommands.h"

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/OrthoModeScope.h"
#include "Shared/Jigs/EntityReactor.h"
#include "Tabulon/Core/DatabaseReactor.h"
#include "Tabulon/Core/UpkeepLinks.h"
#include "Tabulon/Databases/Items/ItemWriter.h"
#include "Tabulon/Items/DialogIzdelie.h"
#include "Tabulon/Items/EntIzdSpec.h"
#include "Tabulon/Items/EntIzdelie.h"
#include "Tabulon/Items/ItemRows.h"
#include "Tabulon/Marks/PosBlockEditing.h"
#include "Tabulon/Positions/PosRecordReader.h"

namespace tabulon {
namespace {

// The mode of the rebuild of an edited item: what has changed since the dialog opened.
qnEntity::UpdateMode RebuildMode(const CDialogIzdelie& dialog) {
    // The scale is tested first, so it decides when both the scale and the kind have changed.
    if (dialog.params.scale != dialog.scaleOnOpening) return qnEntity::kPrepareAndUpdatePoints;
    if (dialog.params.typeCode != dialog.typeCodeOnOpening) return qnEntity::kUpdatePoints;
    return qnEntity::kKeepPoints;
}

void PlaceSpecification(const qnIzdelie& item, const CDialogIzdelie& dialog) {
    qnEntIzdSpec specification;
    // The item must already have its reference, which izdelie_qn checks before it calls this.
    specification.itemId = item.referenceId;
    specification.scaleSource = dialog.params.scale;
    specification.mark = dialog.params.mark;
    specification.link = dialog.params.link;
    if (dialog.params.writeToFile) specification.itemFile = dialog.params.file;
    specification.DragLoop();
}

// A row block's name ends with its number of quantity columns: "qnBlockST1-1-3" has two besides КОЛИЧЕСТВО.
int ExtraColumnsOfName(std::wstring_view name) {
    // In the name above, the 3 after the second hyphen gives 3 - 1 = 2. A name with fewer than two
    // hyphens gives 0, as does a number below 1.
    const int first = Find(name, L"-", 1);
    const int second = first > 0 ? Find(name, L"-", first + 1) : -1;
    return second > 0 ? std::max(ToInt(Mid(name, second + 1)), 1) - 1 : 0;
}

// What an explosion leaves: attribute definitions go, lines take the pen of the reference they came from.
void FixExplodedEntities(GcDbObjectId last, const AttRec& record) {
    // `last` divides old from new, so entities that were in the drawing before the explosion are
    // not touched.
    for (const GcDbObjectId id : gcdbEntitiesAfter(last)) {
        if (Peek<GcDbAttributeDefinition>(id)) {
            if (auto definition = Open<GcDbEntity>(id, kForWrite)) definition->erase();
        } else if (Peek<GcDbLine>(id)) {
            auto line = Open<GcDbLine>(id, kForWrite);
            line->setLayer(record.LayerId);
            line->setColor(record.Color);
            line->setLinetype(record.LinetypeId);
            line->setLineWeight(record.LineWeight);
        }
    }
}

}  // namespace

void burst_qn() {
    const SelectionSet picked = gcedSSGet({{kDxfStart, L"INSERT"}, {kDxfName, L"qnBlock*"}}).value;
    for (const GcDbObjectId id : picked) {
        if (!Peek<GcDbBlockReference>(id)) continue;
        const int columns = ExtraColumnsOfName(BlockUtil::GetBlockName(id));
        // The record and the last entity are taken before the explosion, which replaces the
        // reference by its parts. Without a record the parts stay as the explosion left them.
        const std::optional<AttRec> record = ReadPosRecord(id, {.columnCount = columns, .copyAsTexts = true});
        const SelectionSet before = gcdbEntitiesAfter({});
        const GcDbObjectId last = before.empty() ? GcDbObjectId() : before.back();
        gcedCommand({L"_EXPLODE", id, kEnterInput});
        if (record) FixExplodedEntities(last, *record);
    }
}

void izdelie_qn() {
    // Lives outside the loop, so its values are still there when kKW1 leads back to the dialog;
    // the item itself is made anew on each pass.
    CDialogIzdelie dialog;
    const SelectionSet picked = CDrawEntity::GetPickfirstEntities();
    // With nothing or several entities picked, the command makes a new item.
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
        // Stays kNormal for an edited item, which therefore goes on to the specification too.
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
    // The redraw compares against one old position, so an edit that recorded several points is
    // passed over.
    const bool oneGripMoved = reactor->enabled && reactor->attrPoints.size() == 1 && !reactor->movedAttrIds.empty();
    bool rebuilt = false;
    if (oneGripMoved) {
        const GcDbObjectId attribute = reactor->movedAttrIds.front();
        const GcGePoint3d oldPosition = reactor->attrPoints.front();
        const GcDbObjectId itemId = CDrawEntity::GetOwnerId(attribute);
        if (const auto* item = Peek<GcDbBlockReference>(itemId)) {
            CDialogIzdelie dialog;
            // The kind has to be known first, since it decides which class draws the item.
            dialog.params.typeCode = GetQuorinTypeCode(item->blockTableRecord());
            if (std::unique_ptr<qnIzdelie> rebuilder = dialog.CreateIzdelieEntity()) {
                rebuilder->reactor = reactor;
                rebuilt = rebuilder->Redraw(attribute, oldPosition);
            }
            if (dialog.options.IsWindow()) dialog.options.DestroyWindow();
            ResetPickfirst();
        }
    }
    // Reached whether or not the item was redrawn, so that the data of this edit is not taken for
    // part of the next.
    reactor->ClearData();
    return rebuilt;
}

void StartItems() {
    gUpkeepLinks.checkItemModified = CheckIfIzdModified;
    // Only this one block is read: its text lines become the components that are stored under the
    // item file.
    gUpkeepLinks.saveItemOfBlock = [](std::wstring_view itemFile, GcDbObjectId block) {
        std::vector<std::wstring> lines;
        std::wstring konstr;
        GetPosTextFromSelection({block}, lines, konstr);
        return AddIzdFromBlock(itemFile, block, ComponentsOfItemLines(lines));
    };
    LinkItemRows();
}

}  // namespace tabulon
