#include "Tabulon/Marks/RunPosJig.h"

#include "Platform/Windows/Desktop.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Marks/AddVyn.h"
#include "Tabulon/Marks/EntPos.h"
#include "Tabulon/Positions/Dialog/DialogPos.h"

namespace tabulon {
namespace {

void AddLeaderLines(GcDbObjectId leaderId, GcDbObjectId branchId) {
    if (const auto leader = PosLeader::Read(leaderId)) AddVynToPos({*leader, branchId});
}

// The dialog writes into the new mark what the jig does not know: the element, the link to the length source and
// the calculated property.
void CompleteMark(CDialogPosTab& dialog, GcDbObjectId blockId) {
    if (!blockId) return;
    dialog.WriteMarkData(blockId);
    dialog.PutPropsToObject(blockId);
}

}  // namespace

void RunPosJig(qnEntPos& jig, const GcDbObjectIdArray& picked, int quantity) {
    CDrawEntity::EnsureAttModeNormal();
    CDialogPosTab& dialog = jig.CreateSettingsDialog<CDialogPosTab>();
    const bool canAddLeaders = jig.kind != kMarkWithoutLeader;
    if (!picked.empty()) {
        if (CDrawEntity::SumLengths(picked) != 0)
            dialog.SetLengthSource(picked.front());
        else
            dialog.SetPositionsToEdit(picked);
    }
    if (quantity != 0) dialog.SetQuantity(quantity);

    for (;;) {
        dialog.multiLeader = canAddLeaders;
        // The dialog rewrites the marks it edits, and their leaders must follow; what the jig draws must not be noted.
        jig.SuspendReactor(false);
        const bool confirmed = dialog.DoModal() == IDOK;
        jig.SuspendReactor(true);
        if (!confirmed) return;
        // Its button "Установить многолучевую позицию" asks for further leader lines, OK for none.
        const bool addLeaders = canAddLeaders && dialog.multiLeader;
        if (const GcDbObjectId edited = dialog.EditedPosition()) {
            if (!addLeaders) return;
            if (const auto lines = ResolvePosObject(edited)) AddVynToPos(*lines);
            return;
        }
        jig.settings = dialog.MarkSettings();
        // Ctrl held as the dialog closes asks for a mark that stands for several positions.
        jig.composite = IsKeyDown(VK_CONTROL);
        GcEdJig::DragStatus status;
        while ((status = jig.Drag()) == qnEntVyn::kFlipKeyword) jig.flipped = !jig.flipped;
        if (status == GcEdJig::kKW1) continue;
        if (status != GcEdJig::kNormal) return;
        jig.Commit();
        CompleteMark(dialog, jig.blockId);
        if (addLeaders && jig.leaderId) AddLeaderLines(jig.leaderId, jig.branchId);
        return;
    }
}

}  // namespace tabulon
