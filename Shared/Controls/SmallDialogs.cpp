#include "Shared/Controls/SmallDialogs.h"

#include "Platform/Windows/Controls/ListBox.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

enum Control { kRadio1 = 253, kRadio2 = 254, kRadio3 = 208, kRadio4 = 255, kList = 270, kCheck = 273, kValue = 317 };

// Wide enough for the texts that callers put in.
constexpr int kChoiceWidth = 420;

using namespace ui;
const DialogTemplate kRadioTemplate{304, L"Dialog",
                                    Column{
                                        Radio(kRadio1, L"Radio1").Width(kChoiceWidth),
                                        Radio(kRadio2, L"Radio1").Width(kChoiceWidth),
                                        Radio(kRadio3, L"Radio1").Width(kChoiceWidth),
                                        Radio(kRadio4, L"Radio1").Width(kChoiceWidth),
                                        Check(kCheck, L"Check").Width(kChoiceWidth).Hidden(),
                                        Row{Stretch(), DefaultButton(IDOK, L"OK"), Button(IDCANCEL, L"Отмена")},
                                    }};

const DialogTemplate kSelectTemplate{10018, L"Выбор",
                                     Column{
                                         L"Используйте клавиши Shift и Ctrl для выбора нескольких элементов",
                                         ListBox(kList).Lines(14).Style(LBS_EXTENDEDSEL),
                                         Row{Check(kCheck, L"Check1").Grow().Hidden(), DefaultButton(IDOK, L"OK")},
                                     }};

const DialogTemplate kStringTemplate{316, L"", Row{Edit(kValue).Chars(45), DefaultButton(IDOK, L"OK")}};

void ShowWithText(CDialog& dialog, int id, std::wstring_view text) {
    dialog.SetDlgItemText(id, text);
    dialog.ShowDlgItem(id, !text.empty());
}

// The rows of hidden choices are given up: the rows below move up, and the dialog ends that much sooner.
void CloseHiddenRows(CDialog& dialog) {
    constexpr int kRows[] = {kRadio1, kRadio2, kRadio3, kRadio4, kCheck, IDOK};
    const auto lift = [](CWnd& control, int by) {
        CRect place = control.GetRectInParent();
        place.OffsetRect(0, -by);
        control.MoveWindow(place);
    };
    int by = 0;
    for (size_t i = 0; i + 1 < std::size(kRows); ++i) {
        CWnd& row = dialog.Item(kRows[i]);
        if (row.HasStyle(WS_VISIBLE)) {
            lift(row, by);
        } else {
            by += dialog.Item(kRows[i + 1]).GetRectInParent().top - row.GetRectInParent().top;
        }
    }
    if (by == 0) return;
    for (const int id : {IDOK, IDCANCEL}) lift(dialog.Item(id), by);
    const CRect frame = dialog.GetRectInParent();
    dialog.SetWindowSize({frame.Width(), frame.Height() - by});
}

}  // namespace

CDialogRadio::CDialogRadio(CWnd* parent) : CDialog(kRadioTemplate, parent) {}

void CDialogRadio::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kRadio1, m_nRadio);
    DDX_Check(dx, kCheck, m_bCheck);
}

bool CDialogRadio::OnInitDialog() {
    ShowWithText(*this, kRadio1, m_strRadio1);
    ShowWithText(*this, kRadio2, m_strRadio2);
    ShowWithText(*this, kRadio3, m_strRadio3);
    ShowWithText(*this, kRadio4, m_strRadio4);
    ShowWithText(*this, kCheck, m_strCheck);
    CloseHiddenRows(*this);
    if (!m_strCaption.empty()) SetWindowText(m_strCaption);
    return CDialog::OnInitDialog();
}

CDialogSelect::CDialogSelect(CWnd* parent) : CDialog(kSelectTemplate, parent) {}

void CDialogSelect::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kCheck, m_bCheck);
}

bool CDialogSelect::OnInitDialog() {
    if (!m_strCaption.empty()) SetWindowText(m_strCaption);
    ShowWithText(*this, kCheck, m_strCheck);
    auto& list = Item<CListBox>(kList);
    for (const std::wstring& item : m_arItems) list.AddString(item);
    for (const std::wstring& text : m_arSelected) {
        const int equal = list.FindStringExact(-1, text);
        if (const int index = equal >= 0 ? equal : list.FindString(-1, text); index >= 0) list.SetSel(index, true);
    }
    return CDialog::OnInitDialog();
}

void CDialogSelect::OnOK() {
    const auto& list = Item<CListBox>(kList);
    const std::vector<int> selected = list.GetSelItems();
    if (selected.empty()) {
        Refuse(L"Нет выделеных элементов.");
        return;
    }
    m_arSelected.clear();
    for (const int index : selected) m_arSelected.push_back(list.GetText(index));
    CDialog::OnOK();
}

CDialogString::CDialogString(CWnd* parent) : CDialog(kStringTemplate, parent) {}

bool CDialogString::OnInitDialog() {
    SetWindowText(m_strCaption);
    SetDlgItemText(kValue, m_strValue);
    GotoDlgCtrl(kValue);
    return false;
}

void CDialogString::OnOK() {
    const std::wstring value = GetDlgItemText(kValue);
    if (SystemUtil::FindStringNoCase(value, m_arForbidden) >= 0) {
        Refuse(L"Недопустимый ввод.");
        return;
    }
    m_strValue = value;
    EndDialog(IDOK);
}
