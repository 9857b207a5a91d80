/*
 * Shows a text and two check boxes, with the caption and the first box adapted to the caller. The
 * public fields carry both input and result, so they are set before the dialog opens and read
 * after it closes.
 */
#include "Mopc/Tools/DialogKeys.h"

#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"

namespace mopc {
namespace {

using namespace ui;

enum Control { kText = 208, kCheck = 221, kNoF1 = 222 };

const DialogTemplate kTemplate{
    202, L"Исключённые комманды",
    Column{Edit(kText).Width(320).Tip(L"Команды через пробел, при которых раскладка не переключается; ALL - все"),
           Check(kCheck, L"Check1").Grow().Hidden(), Check(kNoF1, L"Отключить клавишу F1"),
           Row{Stretch(), DefaultButton(IDOK, L"ОК")}}};

}  // namespace

CDialogKeys::CDialogKeys() : CDialog(kTemplate) {}

void CDialogKeys::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kText, text);
    DDX_Check(dx, kCheck, checked);
    DDX_Check(dx, kNoF1, noF1);
}

bool CDialogKeys::OnInitDialog() {
    CDialog::OnInitDialog();
    // The template hides the box, so its placeholder caption is replaced before it is first seen.
    if (!checkCaption.empty()) {
        SetDlgItemText(kCheck, checkCaption);
        ShowDlgItem(kCheck, true);
    }
    // Tested first, or the marker itself would appear as the caption.
    if (title == kDisableEdit) {
        EnableDlgItem(kText, false);
    } else if (!title.empty()) {
        SetWindowText(title);
    }
    return true;
}

}  // namespace mopc
