#include "Mopc/TextEditor/DialogFind.h"

#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"

namespace mopc {
namespace {

using namespace ui;

enum Control { kReplace = 1024, kReplaceAll, kWholeWord = 1040, kMatchCase, kDown = 1057, kText = 1152, kReplacement };

const DialogTemplate kTemplate{1540, L"Поиск и замена",
                               Column{Row{L"Что", Edit(kText).Grow()}, Row{L"Чем", Edit(kReplacement).Grow()},
                                      Row{Check(kWholeWord, L"Только слово целиком"),
                                          Check(kMatchCase, L"С учетом регистра"), Check(kDown, L"Вниз")},
                                      Row{DefaultButton(IDOK, L"Найти далее"), Button(kReplace, L"Заменить"),
                                          Button(kReplaceAll, L"Заменить все"), Button(IDCANCEL, L"Закрыть")}}};

void ReportEnd() {
    MessageBox(L"Поиск закончен.", MB_ICONINFORMATION);
}

}  // namespace

CDialogFind::CDialogFind(CEdit& edit) : CDialog(kTemplate), edit_(edit) {
    OnClick(IDOK, &CDialogFind::FindNext);
    OnClick(kReplace, [this] { Replace(false); });
    OnClick(kReplaceAll, [this] { Replace(true); });
}

void CDialogFind::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kText, search_.text);
    DDX_Text(dx, kReplacement, search_.replacement);
    DDX_Check(dx, kWholeWord, search_.wholeWord);
    DDX_Check(dx, kMatchCase, search_.matchCase);
    DDX_Check(dx, kDown, search_.down);
}

void CDialogFind::Show(bool withReplacing) {
    if (!IsWindow()) Create(edit_.GetTopLevel());
    if (withReplacing) edit_.SetSel(0, 0);
    EnableDlgItem({kReplacement, kReplace, kReplaceAll}, withReplacing);
    ShowWindow(SW_SHOW);
    GotoDlgCtrl(kText);
}

bool CDialogFind::SelectHit(bool fromSelection) {
    const TextSelection selection = edit_.GetSel();
    const auto hit =
        search_.Find(edit_.GetWindowText(), search_.down == fromSelection ? selection.First() : selection.Last());
    if (hit) edit_.SetSel(static_cast<int>(*hit), static_cast<int>(*hit + search_.text.size()));
    return hit.has_value();
}

void CDialogFind::FindNext() {
    if (IsWindow() && UpdateData() && !search_.text.empty() && !SelectHit(false)) ReportEnd();
}

void CDialogFind::Replace(bool all) {
    if (!UpdateData()) return;
    while (SelectHit(true)) {
        const int start = edit_.GetSel().First();
        edit_.ReplaceSel(search_.replacement);
        if (!search_.down) edit_.SetSel(start, start);
        if (!all) return;
    }
    ReportEnd();
}

}  // namespace mopc
