// The editor's own operations that serve specifications made from positions and blank tables. Those are not built
// yet: until they are, these insert nothing and say so, and the managed editor can still override them.
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Blocks/RowBlockInsertion.h"
#include "Tabulon/Rows/RowTexts.h"

namespace tabulon {

std::wstring CDialogMain::SetMassKonstr(const std::vector<int>&, int, GcDbObjectId textId, double mass, double scale) {
    return tabulon::SetMassKonstr(textId, mass, GetSpecScale(scale));
}

bool CDialogMain::CreateBlankSpecForPos(const AttRecArray&, int, int, SpecTableGeometry&) { return false; }

bool CDialogMain::InsertSpecBlocksFromPos(AttRecArray&, int, bool, bool, bool, double, double, int) { return false; }

void CDialogMain::InitSpecListDialog(CDialogSpecList&, int) {}

bool CDialogMain::SetDataFromAttRec(const AttRec&, bool ownPoint) { return !ownPoint; }

void CDialogMain::AddColumnsForBlankSpec(qnEntTable&, SpecTableGeometry&, const std::wstring&, CDialogColumns*) {}

}  // namespace tabulon
