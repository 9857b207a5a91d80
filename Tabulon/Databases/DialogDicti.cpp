#include "Tabulon/Databases/DialogDicti.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

enum Control { kExtraBox = 248, kAdd = 262, kDelete = 263, kPhrases = 270, kText = 271, kCentreBox = 273 };

using namespace ui;
const DialogTemplate kTemplate{
    202, L"Словарь",
    Column{
        ListBox(kPhrases).Lines(14),
        Edit(kText).Grow(),
        Check(kCentreBox, L"Центрировать текст").Grow(),
        Check(kExtraBox, L"IDC_CHECK2").Grow().Hidden(),
        Row{Button(kAdd, L"Добавить"), Button(kDelete, L"Удалить"), Stretch(), DefaultButton(IDOK, L"OK")},
    }};

}  // namespace

CDialogDicti::CDialogDicti(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kAdd, &CDialogDicti::OnAdd);
    OnClick(kDelete, &CDialogDicti::OnDelete);
    OnClick(IDOK, &CDialogDicti::OnBnClickedOk);
    OnDoubleClick(kPhrases, &CDialogDicti::OnBnClickedOk);
    OnSelChange(kPhrases, [this] { SetDlgItemText(kText, Item<CListBox>(kPhrases).GetCurText()); });
}

void CDialogDicti::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kCentreBox, centreBox);
    DDX_Check(dx, kExtraBox, extraBox);
}

bool CDialogDicti::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const std::wstring& phrase : phrases) AddPhrase(phrase);
    if (!caption.empty()) SetWindowText(caption);
    if (!centreBoxText.empty()) SetDlgItemText(kCentreBox, centreBoxText);
    SetDlgItemText(kExtraBox, extraBoxText);
    ShowDlgItem(kCentreBox, text.ends_with(kCentreMark));
    ShowDlgItem(kExtraBox, !extraBoxText.empty());
    ShowDlgItem({kAdd, kDelete}, editable);
    SetDlgItemReadOnly(kText, !editable);

    const std::wstring current = TrimRight(text, {&kCentreMark, 1});
    auto& list = Item<CListBox>(kPhrases);
    const int equal = list.FindStringExact(-1, current);
    list.SetCurSel(equal >= 0 ? equal : list.FindString(-1, current));
    SetDlgItemText(kText, current);
    return true;
}

void CDialogDicti::AddPhrase(std::wstring_view phrase) {
    auto& list = Item<CListBox>(kPhrases);
    int row = numericOrder ? 0 : list.GetCount();
    while (row < list.GetCount() && SystemUtil::TextToDouble(list.GetText(row)) <= SystemUtil::TextToDouble(phrase))
        ++row;
    list.InsertString(row, phrase);
}

void CDialogDicti::OnAdd() {
    if (const std::wstring phrase = GetDlgItemText(kText); !phrase.empty()) AddPhrase(phrase);
}

void CDialogDicti::OnDelete() {
    if (MessageBox(L"Удалить строку?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    auto& list = Item<CListBox>(kPhrases);
    if (list.DeleteString(list.GetCurSel()) >= 0) SetDlgItemText(kText, L"");
}

void CDialogDicti::OnBnClickedOk() {
    UpdateData();
    const auto& list = Item<CListBox>(kPhrases);
    phrases.clear();
    for (int row = 0; row < list.GetCount(); ++row) phrases.push_back(list.GetText(row));
    selectedRow = list.GetCurSel();
    text = GetDlgItemText(kText);
    if (centreBox && !text.empty()) text += kCentreMark;
    EndDialog(IDOK);
}

}  // namespace tabulon
