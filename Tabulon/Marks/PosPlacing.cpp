/*
 * Starts the jigs that place position marks and highlights the marks of the position shown in the
 * row editor. The variants for several elements first collect points and then run the common jig.
 */
#include "Tabulon/Marks/PosPlacing.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Marks/EntPosMarker.h"
#include "Tabulon/Marks/EntPosPoint.h"
#include "Tabulon/Marks/RunPosJig.h"
#include "Tabulon/Positions/Dialog/DialogPosPage.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

constexpr int kRowEditorPosEdit = 201;

void RunPointPositionJig(int kind) {
    qnEntPosPoint jig(kind);
    // A cancelled drag places nothing; otherwise the number of collected points is passed on.
    if (jig.Drag() == GcEdJig::kNormal) RunPosJig(jig, {}, static_cast<int>(jig.elementPoints.size()));
}

}  // namespace

void pos_qn() {
    qnEntPos jig;
    // The picked ids have to be read before the next call empties the selection.
    const GcDbObjectIdArray picked = CDrawEntity::GetPickfirstEntities();
    gcedSSSetFirst({});
    RunPosJig(jig, picked, 0);
}

void posg_qn() {
    RunPointPositionJig(kParallelBranch);
}

void posz_qn() {
    RunPointPositionJig(kTick);
}

void posl_qn() {
    RunPointPositionJig(kFanLine);
}

void posm_qn() {
    qnEntPosMarker jig;
    jig.kind = kMarkWithoutLeader;
    RunPosJig(jig, {}, 0);
}

void selpos_qn() {
    if (!gRowEditor) return;
    const CWnd* edit = gRowEditor->GetDlgItem(kRowEditorPosEdit);
    // The text in the edit field takes precedence; Pos serves only when the field does not exist.
    HighlightPosOfKonstr(edit ? edit->GetWindowText() : gRowEditor->Pos, gRowEditor->IdKonstr);
    gcedCommand({L"_REGEN"});
}

}  // namespace tabulon
