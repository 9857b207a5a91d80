/*
 * Asks the user for block references and returns their object ids; bcreate_qn does this through a
 * CDialogBeam, which also binds the mark field of its template to a string.
 */
#include "Tabulon/Tools/DialogBeam.h"

#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Controls/ListCtrl.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

// This name hides ui::Control here, so the template has to qualify that one.
enum Control { kMark = 440, kElements = 257 };

using namespace ui;
const DialogTemplate kTemplate{303, L"Создание и редактирование перемычки",
                               Column{Row{Label(L"Марка"), Edit(kMark).Chars(14), Stretch()},
                                      ui::Control<CListCtrl>(kElements).Width(600).Height(300), OkCancel()}};

}  // namespace

CDialogBeam::CDialogBeam(CWnd* parent) : CDialog(kTemplate, parent) {}

void CDialogBeam::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kMark, mark);
}

GcDbObjectIdArray CDialogBeam::BeamSelectInserts() {
    GcDbObjectIdArray ids;
    // Group code 0 is the entity type, and INSERT is a block reference.
    CDrawEntity::SelectionSetToIds(gcedSSGet({{0, L"INSERT"}}).value, ids);
    return ids;
}

void bcreate_qn() {
    CDialogBeam dialog;
    dialog.BeamSelectInserts();
}

}  // namespace tabulon
