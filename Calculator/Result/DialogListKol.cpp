/*
 * Shows named totals in a list and rewrites their values when the base dialog's coefficient or
 * precision changes, through the ShowPreview override. Each row carries the index of its total, so
 * rows may change places while m_totals stays as it was. OK keeps one such index for ChosenTotal;
 * the output of all rearranges m_totals to the shown order, which Rows then follows.
 */
#include "Calculator/Result/DialogListKol.h"

#include "Calculator/Common/PrecisionControls.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

// A row keeps the index of its total as the number of its first cell.
enum ListColumn { kNameColumn, kValueColumn };

using namespace ui;
const DialogTemplate kTemplate{
    261, L"Результаты",
    Column{Control<CListCtrl>(CDialogListKol::kList).Size(260, 220), CoefficientRow(), PrecisionGroup(),
           Row{Stretch(), DefaultButton(IDOK, L"Вывести"), Button(CDialogListKol::kOutputAll, L"Вывести все"),
               Button(IDCANCEL, L"Закрыть")}},
    WS_THICKFRAME};

}  // namespace

CDialogListKol::CDialogListKol(std::wstring modeKey, NamedTotals totals)
    : CDialogListKol(kTemplate, std::move(modeKey), std::move(totals), 150) {}

CDialogListKol::CDialogListKol(TemplateRef dialogTemplate, std::wstring modeKey, NamedTotals totals, int nameWidth)
    : CDialogSText(dialogTemplate, std::move(modeKey), {}), m_totals(std::move(totals)), m_nameWidth(nameWidth) {
    OnClick(kOutputAll, &CDialogListKol::OnOutputAll);
}

std::vector<std::pair<std::wstring, std::wstring>> CDialogListKol::Rows() const {
    std::vector<std::pair<std::wstring, std::wstring>> rows;
    for (const auto& [name, total] : m_totals) rows.emplace_back(name, FormatResult(total, GetFormat(), m_rules));
    return rows;
}

void CDialogListKol::DoDataExchange(CDataExchange& dx) {
    CDialogSText::DoDataExchange(dx);
    DDX_Control(dx, kList, m_list);
}

bool CDialogListKol::OnInitDialog() {
    CDialogSText::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertFColumn(kNameColumn, L"Наименование", m_nameWidth);
    m_list.InsertFColumn(kValueColumn, L"Значение", 80);
    int index = 0;
    for (const auto& [name, total] : m_totals) {
        const POSITION row = m_list.InsertFRow(kRootRow, FLIP_LAST, name);
        m_list.SetFItemData(row, kNameColumn, index++);
        m_list.SetFItemText(row, kValueColumn, SystemUtil::FormatWithLuprec(total));
    }
    // The base OnInitDialog has already led to ShowPreview, but the list had no rows then. This
    // call replaces the first texts with values in the chosen format.
    ShowPreview();
    return true;
}

void CDialogListKol::ShowPreview() {
    const auto rows = Rows();
    for (const POSITION row : m_list.GetFChildren())
        m_list.SetFItemText(row, kValueColumn, rows[m_list.GetFItemData(row, kNameColumn)].second);
}

// Ends the dialog without the base OnOK, so no settings are stored and no layout is taken here.
void CDialogListKol::OnOK() {
    if (!m_list.GetFocusFRow()) {
        MessageBox(L"Не выбрана запись.");
        return;
    }
    m_chosen = m_list.GetFItemData(m_list.GetFocusFRow(), kNameColumn);
    EndDialog(IDOK);
}

void CDialogListKol::OnOutputAll() {
    if (m_totals.empty()) {
        MessageBox(L"Пустой список.");
        return;
    }
    TakeRowOrder();
    EndDialog(kOutputAll);
}

// Rows sorted as C, A, B over the totals A, B, C carry 2, 0, 1, and m_totals becomes C, A, B. The
// indexes in the rows no longer match after that, so the dialog has to close next.
void CDialogListKol::TakeRowOrder() {
    NamedTotals ordered;
    for (const POSITION row : m_list.GetFChildren()) ordered.push_back(m_totals[m_list.GetFItemData(row, kNameColumn)]);
    m_totals = std::move(ordered);
}

}  // namespace calculator
