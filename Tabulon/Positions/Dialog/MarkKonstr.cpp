/*
 * Runs the constructions dialog and carries out what the user chose on leaving it: select marks,
 * pass them to the row editor, assign picked blocks, or return a name. The dialog's kind decides
 * throughout whether its chosen number means a group or a construction. PickKonstrNumber wraps the
 * same run, turning a number into a name for the preselection and the returned name back into a
 * number.
 */
#include "Tabulon/Positions/Dialog/MarkKonstr.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Tabulon/Positions/Dialog/DialogKonstr.h"
#include "Tabulon/Positions/Dialog/DialogSelPos.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

// An empty filter stands for all marks.
std::wstring_view FilterOf(int choice) {
    if (choice == CDialogSelPos::kWithoutQuantity) return kWithoutQuantity;
    if (choice == CDialogSelPos::kWithQuantity) return kWithQuantity;
    return {};
}

bool SelectPositions(const CDialogKonstr& dialog, std::wstring_view filter) {
    const Gathering kind = dialog.kind == CDialogKonstr::kGroups ? Gathering::kGroup : Gathering::kKonstr;
    const GcDbObjectIdArray marks = SelectPosOfKonstr(dialog.chosenNumber, kind, filter);
    if (marks.empty()) {
        MessageBox(L"Позиции не обнаружены.");
        return false;
    }
    gcedSSSetFirst(marks);
    return true;
}

// The user may pick any block; those whose names begin with neither prefix, in any letter case,
// are passed over. A cancelled pick changes nothing.
void AssignPicked(const CDialogKonstr& dialog) {
    const auto picked = gcedSSGet({{kDxfStart, L"INSERT"}});
    if (!picked) return;
    for (const GcDbObjectId id : *picked) {
        const std::wstring name = BlockUtil::GetBlockName(id);
        if (!StartsWithNoCase(name, L"qnBlock") && !StartsWithNoCase(name, L"qnBP")) continue;
        if (dialog.kind == CDialogKonstr::kGroups) {
            SetPosGroup(id, dialog.chosenNumber);
        } else {
            SetPosKonstr(id, dialog.chosenNumber);
        }
    }
}

}  // namespace

std::wstring MarkKonstr(std::wstring_view preselection, int fixedKind, int choiceMode) {
    CDialogKonstr dialog;
    dialog.resultText = preselection;
    dialog.fixedKind = fixedKind;
    dialog.choiceMode = choiceMode;
    // With -1 the dialog keeps its own initial kind.
    if (fixedKind >= 0) dialog.kind = fixedKind;
    switch (dialog.DoModal()) {
        case CDialogKonstr::kToSpecification:
            // The row editor builds its rows from the marks that are pre-selected.
            if (SelectPositions(dialog, {})) OpenRowEditor().PostCommand(kButtonPositions);
            break;
        case CDialogKonstr::kSelect: {
            CDialogSelPos filter;
            if (filter.DoModal() == IDOK) SelectPositions(dialog, FilterOf(filter.choice));
            break;
        }
        case CDialogKonstr::kAssign: AssignPicked(dialog); break;
        case CDialogKonstr::kTakeChoice: return dialog.resultText;
        default: break;
    }
    return {};
}

int PickKonstrNumber(int number, int kind) {
    const std::wstring_view dictionary = kind == 1 ? kGroupDict : kKonstrDict;
    const std::wstring name = ReadKonstrRecord(number, dictionary, kind != 1).name;
    // The "$" makes the dialog ask for a choice: a construction named K1 is passed as "$K1".
    const std::wstring chosen = MarkKonstr(L"$" + name, kind == 1 ? 1 : 0, 0);
    // Selecting or assigning marks also returns an empty text, so these too count as nothing
    // chosen.
    if (chosen.empty()) return -1;
    return FindKonstrNumber(chosen, dictionary);
}

void mkonstr_qn() {
    MarkKonstr({}, -1, CDialogKonstr::kSingle);
}

}  // namespace tabulon
