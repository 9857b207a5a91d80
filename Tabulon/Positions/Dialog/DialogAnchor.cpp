/*
 * Shows the anchors in a list and hands the key of the focused row back in anchorKey. The anchor
 * list works on the dialog's own list control, so the base OnInitDialog, which binds that control,
 * has to run before the filling.
 */
#include "Tabulon/Positions/Dialog/DialogAnchor.h"

#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"

namespace tabulon {
namespace {

enum ControlId { kAnchors = 257 };

using namespace ui;

const DialogTemplate kTemplate{CDialogAnchor::kTemplateId, L"Выбор анкера",
                               Column{Control<CFListCtrl>(kAnchors).Size(760, 260), OkCancel()}, WS_THICKFRAME};

}  // namespace

CDialogAnchor::CDialogAnchor(CWnd* parent) : CDialog(kTemplate, parent) {
    OnNotification(kAnchors, FLN_DBLCLK, [this] { OnListDblClk(); });
}

// A double click chooses, as OK does.
void CDialogAnchor::OnListDblClk() {
    if (Item(IDOK).IsWindowVisible()) PostCommand(IDOK);
}

void CDialogAnchor::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kAnchors, list_);
}

bool CDialogAnchor::OnInitDialog() {
    CDialog::OnInitDialog();
    anchors_.InitAnchorList();
    anchors_.FillAnchorList(anchorKey);
    return true;
}

void CDialogAnchor::OnOK() {
    const std::wstring key = anchors_.GetKey(list_.GetFocusFRow());
    // Without a usable row the dialog stays open and anchorKey keeps the value it came with.
    if (key.empty()) {
        MessageBox(L"Не выделена запись.");
        return;
    }
    anchorKey = key;
    EndDialog(IDOK);
}

}  // namespace tabulon
