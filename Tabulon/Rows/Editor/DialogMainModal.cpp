// The row editor as a modal dialog that only sets the column flags of a managed specification: it keeps no state,
// writes no row, and offers nothing but the flag boxes.
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

constexpr int kApplyImage0 = 227;
constexpr int kApplyImage1 = 228;

}  // namespace

CDialogMainModal::CDialogMainModal() : CDialogMain(nullptr) {
    // Set right after the base constructor, so it already holds when the window is created.
    NoSave = 1;
}

bool CDialogMainModal::OnInitDialog() {
    LogDebug("CDialogMainModal::OnInitDialog");
    // Calls CGcUiDialog directly, so the row editor's own OnInitDialog does not run; the steps
    // this dialog needs from it follow here by hand.
    CGcUiDialog::OnInitDialog();
    LoadColumnData(FormIndex);
    ModifyMainButtons();
    SetFlagBoxesThreeState(true);
    for (auto& button : buttons_) {
        if (button->GetDlgCtrlID() == IDOK) SetupBitmapButton(*button, kApplyImage1, kApplyImage0, L"ОК", true);
    }
    ShowDlgItem(kCheckOboz2, false);
    static constexpr int kKept[] = {IDOK,         kCheckPos, kCheckOboz,  kCheckNote, kCheckZona,
                                    kCheckFormat, kCheckMas, kCheckTotal, kSpinKol,   kCheckMassToNote};
    for (CWnd* control : GetChildren()) {
        // Every child control outside the kept list is disabled but stays visible.
        if (std::ranges::find(kKept, control->GetDlgCtrlID()) == std::end(kKept)) control->EnableWindow(false);
    }
    if (!CaptionText.empty()) SetWindowText(CaptionText);
    // Comes after the boxes were made three-state, because a two-state box cannot show the value
    // 2.
    UpdateData(false);
    return true;
}

void CDialogMainModal::SetFlagBoxesThreeState(bool threeState) {
    for (int id : {kCheckFormat, kCheckZona, kCheckOboz, kCheckNote})
        Item(id).ModifyStyle(BS_TYPEMASK, threeState ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
}

bool CDialogMainModal::PreTranslateMessage(const MSG& message) {
    return CGcUiDialog::PreTranslateMessage(message);
}
void CDialogMainModal::OnOK() {
    CGcUiDialog::OnOK();
}
void CDialogMainModal::OnCancel() {
    CGcUiDialog::OnCancel();
}
bool CDialogMainModal::OnCommand(int id, int code, CWnd* control) {
    return CGcUiDialog::OnCommand(id, code, control);
}
// The empty body means that destroying the window does not delete the object.
void CDialogMainModal::PostNcDestroy() {}

}  // namespace tabulon
