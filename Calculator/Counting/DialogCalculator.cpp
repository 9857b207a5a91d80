#include "Calculator/Counting/DialogCalculator.h"

#include "Calculator/Common/CountingDialog.h"
#include "Calculator/Counting/DialogCalcArea.h"
#include "Calculator/Counting/DialogCalcBlock.h"
#include "Calculator/Counting/DialogCalcLength.h"
#include "Calculator/Counting/DialogCalcText.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

enum ControlId { kWholeDrawing = 3, kPageChoice = 200, kPagePlace = 199, kSkipLocked = 214 };

using namespace ui;
const DialogTemplate kTemplate{
    200, L"Спецкалькулятор Quorin++",
    Column{Row{L"Подсчет", DropList(kPageChoice).Items({L"Блоки", L"Длины", L"Текст", L"Площадь"})},
           Tabs(kPagePlace, {kBlockPage, kLengthPage, kTextPage, kAreaPage}), PropertyFilterGroup(),
           Check(kSkipLocked, L"Не считать объекты на заблокированных слоях"), TextSizeRow(),
           Row{Stretch(), Button(kWholeDrawing, L"Из всего чертежа"), DefaultButton(IDOK, L"Выбрать объекты"),
               Button(IDCANCEL, L"Отмена")}}};

class CDialogCalculator : public CCountingDialog {
public:
    CDialogCalculator() : CCountingDialog(kTemplate) {
        OnClick(IDOK, [this] { Confirm(false); });
        OnClick(kWholeDrawing, [this] { Confirm(true); });
        OnSelChange(kPageChoice, &CDialogCalculator::ShowChosenPage);
    }

    // After IDOK.
    void Calculate() { m_pages[m_tab]->Calculate({GetFilter(), GetTextSettings(), m_wholeDrawing, m_skipLocked}); }

protected:
    void DoDataExchange(CDataExchange& dx) override {
        CCountingDialog::DoDataExchange(dx);
        DDX_Check(dx, kSkipLocked, m_skipLocked);
    }

    bool OnInitDialog() override {
        CCountingDialog::OnInitDialog();
        CWnd& place = Item(kPagePlace);
        for (const auto& page : m_pages) {
            page->CreatePage(place);
            page->MoveWindow(place.GetClientRect());
            page->onInputChanged = [this] { UpdateButtons(); };
        }
        Item<CComboBox>(kPageChoice).SetCurSel(m_tab < m_pages.size() ? static_cast<int>(m_tab) : 0);
        ShowChosenPage();
        return true;
    }

private:
    void ShowChosenPage() {
        m_tab = Item<CComboBox>(kPageChoice).GetCurSel();
        for (size_t i = 0; i < m_pages.size(); ++i) m_pages[i]->SetVisible(i == m_tab);
        UpdateButtons();
    }

    void UpdateButtons() {
        using Input = CCalculatorPage::Input;
        const Input input = m_pages.at(m_tab)->GetInput();
        SetDlgItemText(IDOK, input == Input::kOwnPrompts ? L"OK" : L"Выбрать объекты");
        ShowDlgItem(kWholeDrawing, input != Input::kOwnPrompts);
        EnableDlgItem(kWholeDrawing, input == Input::kSelectionOrDrawing);
    }

    void Confirm(bool wholeDrawing) {
        CCalculatorPage& page = *m_pages[m_tab];
        const auto isValid = [](CCalculatorPage& checked) { return checked.UpdateData() && checked.CheckData(); };
        CCalculatorPage& blockPage = *m_pages.front();
        if (!UpdateData() || !isValid(page) || !isValid(blockPage) || !CheckTextSize()) return;
        m_wholeDrawing = wholeDrawing;
        SaveSettings();
        CDrawEntity::SetSettingInt(kGeneralSection, L"CALC_TAB", static_cast<int>(m_tab));
        CDrawEntity::SetSettingInt(kGeneralSection, L"CALC_LOCK", m_skipLocked);
        page.SaveState();
        EndDialog(IDOK);
    }

    const std::array<std::unique_ptr<CCalculatorPage>, 4> m_pages{
        std::make_unique<CDialogCalcBlock>(), std::make_unique<CDialogCalcLength>(),
        std::make_unique<CDialogCalcText>(), std::make_unique<CDialogCalcArea>()};
    size_t m_tab = CDrawEntity::GetSettingInt({}, L"CALC_TAB");
    bool m_skipLocked = CDrawEntity::GetSettingInt({}, L"CALC_LOCK") != 0;
    bool m_wholeDrawing = false;
};

}  // namespace

void SpecialCalculatorCommand() {
    CDialogCalculator dialog;
    if (dialog.DoModal() == IDOK) dialog.Calculate();
}

}  // namespace calculator
