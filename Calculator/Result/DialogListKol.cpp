#include "Calculator/Result/DialogListKol.h"

#include "Calculator/Common/PrecisionControls.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Questions.h"

namespace calculator {
namespace {

constexpr int kList = 270;

using namespace ui;
const DialogTemplate kTemplate{
    261, L"Результаты",
    Column{L"Наименование = Значение", ListBox(kList).Size(260, 220), CoefficientRow(), PrecisionGroup(),
           Row{Stretch(), DefaultButton(IDOK, L"Вывести"), Button(CDialogListKol::kOutputAll, L"Вывести все"),
               Button(IDCANCEL, L"Закрыть")}},
    WS_THICKFRAME};

}  // namespace

CDialogListKol::CDialogListKol(std::wstring modeKey, NamedTotals totals)
    : CDialogSText(kTemplate, std::move(modeKey), {}), m_totals(std::move(totals)) {
    OnClick(kOutputAll, &CDialogListKol::OnOutputAll);
}

std::vector<std::pair<std::wstring, std::wstring>> CDialogListKol::Rows() const {
    std::vector<std::pair<std::wstring, std::wstring>> rows;
    for (const auto& [name, total] : m_totals) rows.emplace_back(name, FormatResult(total, GetFormat(), m_rules));
    return rows;
}

void CDialogListKol::ShowPreview() {
    auto& list = Item<CListBox>(kList);
    const int selected = list.GetCurSel();
    list.ResetContent();
    for (const auto& [name, value] : Rows()) list.AddString(name + L" = " + value);
    list.SetCurSel(selected);
}

void CDialogListKol::OnOK() {
    const int selected = Item<CListBox>(kList).GetCurSel();
    if (selected < 0) {
        MessageBox(L"Не выбрана запись.");
        return;
    }
    m_chosen = selected;
    EndDialog(IDOK);
}

void CDialogListKol::OnOutputAll() {
    if (m_totals.empty()) {
        MessageBox(L"Пустой список.");
        return;
    }
    EndDialog(kOutputAll);
}

}  // namespace calculator
