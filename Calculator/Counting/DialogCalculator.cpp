#include "Calculator/Counting/DialogCalculator.h"

#include "Calculator/Common/CountingDialog.h"
#include "Calculator/Counting/DialogCalcArea.h"
#include "Calculator/Counting/DialogCalcBlock.h"
#include "Calculator/Counting/DialogCalcLength.h"
#include "Calculator/Counting/DialogCalcText.h"
#include "Shared/Controls/CoolTab.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace calculator {
namespace {

enum ControlId { kWholeDrawing = 3, kTabs = 200, kSkipLocked = 214 };

using namespace ui;
const DialogTemplate kTemplate{
    200, L"Спецкалькулятор Quorin++",
    Column{Tabs(kTabs, {kBlockPage, kLengthPage, kTextPage, kAreaPage}), PropertyFilterGroup(),
           Check(kSkipLocked, L"Не считать объекты на заблокированных слоях"), TextSizeRow(),
           Row{Stretch(), Button(kWholeDrawing, L"Из всего чертежа"), DefaultButton(IDOK, L"Выбрать объекты"),
               Button(IDCANCEL, L"Отмена")}}};

class CDialogCalculator : public CCountingDialog {
public:
    CDialogCalculator() : CCountingDialog(kTemplate) {
        ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
        OnClick(IDOK, [this] { Confirm(false); });
        OnClick(kWholeDrawing, [this] { Confirm(true); });
        OnNotification(kTabs, TCN_SELCHANGE, [this] { UpdateButtons(); });
    }

    // After IDOK.
    void Calculate() { m_pages[m_tab]->Calculate({GetFilter(), GetTextSettings(), m_wholeDrawing, m_skipLocked}); }

protected:
    // The tab and the locked layers belong to the drawing alone.
    void ExchangeSettings(const SettingsExchange& exchange) override {
        CCountingDialog::ExchangeSettings(exchange);
        const SettingsExchange settings = exchange.InSection(SettingsExchange::kDrawingOnly);
        int tab = static_cast<int>(m_tab);
        settings.Value(L"CALC_TAB", tab, 0);
        m_tab = static_cast<size_t>(tab);
        settings.Value(L"CALC_LOCK", m_skipLocked, false);
    }

    void DoDataExchange(CDataExchange& dx) override {
        CCountingDialog::DoDataExchange(dx);
        DDX_Control(dx, kTabs, m_tabs);
        DDX_Check(dx, kSkipLocked, m_skipLocked);
    }

    bool OnInitDialog() override {
        CCountingDialog::OnInitDialog();
        int id = 0;
        for (const wchar_t* caption : {L"Блоки", L"Длины", L"Текст", L"Площадь"}) {
            CCalculatorPage& page = *m_pages[id++];
            page.CreatePage(*this);
            page.onInputChanged = [this] { UpdateButtons(); };
            m_tabs.AddTab(caption, id, &page);
        }
        m_tabs.SetCurSel(m_tab < m_pages.size() ? static_cast<int>(m_tab) : 0);
        UpdateButtons();
        return true;
    }

private:
    void UpdateButtons() {
        using Input = CCalculatorPage::Input;
        m_tab = m_tabs.GetCurSel();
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
        ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
        page.ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
        EndDialog(IDOK);
    }

    CCoolTab m_tabs;
    const std::array<std::unique_ptr<CCalculatorPage>, 4> m_pages{
        std::make_unique<CDialogCalcBlock>(), std::make_unique<CDialogCalcLength>(),
        std::make_unique<CDialogCalcText>(), std::make_unique<CDialogCalcArea>()};
    size_t m_tab = 0;
    bool m_skipLocked = false;
    bool m_wholeDrawing = false;
};

}  // namespace

CountOptions StoredCountOptions() {
    const CDialogCalculator dialog;
    return {dialog.GetFilter(), dialog.GetTextSettings()};
}

void SpecialCalculatorCommand() {
    CDialogCalculator dialog;
    if (dialog.DoModal() == IDOK) dialog.Calculate();
}

}  // namespace calculator
