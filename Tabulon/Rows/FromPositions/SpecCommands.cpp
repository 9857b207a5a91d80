/*
 * Runs the three commands, each of which opens a window and passes the user's choice on to the
 * code that changes the drawing. Any result but the expected one ends the two dialog commands with
 * nothing done.
 */
#include "Tabulon/Rows/FromPositions/SpecCommands.h"

#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/FromPositions/DialogMKUpdated.h"
#include "Tabulon/Rows/Layouts/DialogColumns.h"
#include "Tabulon/Rows/TableSettings.h"

namespace tabulon {

void spec_qn() {
    LogDebug("spec_qn");
    OpenRowEditor().OnPositions();
}

void mkupd_qn() {
    CDialogMKUpdated dialog;
    if (dialog.DoModal() != IDOK) return;
    SetSpecRowsUpdatable(dialog.mode == CDialogMKUpdated::kMakeUpdatable ? 1 : 0);
}

void table_qn() {
    CDialogColumns columns;
    // Set before DoModal, since OnInitDialog reads mode to show the draw button and list the
    // blanks.
    columns.mode = CDialogColumns::kDrawMode;
    if (columns.DoModal() != CDialogColumns::kDrawResult) return;
    // A negative chosenBlank means a column layout was picked, which chosenName then names.
    if (columns.chosenBlank < 0) {
        if (!columns.layouts.Has(columns.chosenName)) return;
        // A blank needs no open editor: one without a window draws it, and its row height is the default one.
        CDialogMain editor;
        editor.DrawBlankSpec(10, nullptr, nullptr, columns.chosenName, &columns);
        return;
    }
    // Loaded first, because the insertion takes its layer from gTableSettings.
    LoadSpecTableSettings();
    if (static_cast<size_t>(columns.chosenBlank) < columns.blanks.size())
        CDrawEntity::InsertBlockFile(columns.blanks[static_cast<size_t>(columns.chosenBlank)], gTableSettings.layer);
}

}  // namespace tabulon
