// What the calculator and the dialog of an updatable text have in common: the conditions on layer, linetype, colour
// and lineweight, and the size of the resulting text.
#pragma once

#include "Calculator/Common/PropertyFilter.h"
#include "Calculator/Result/ResultText.h"
#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/GcUiDialog.h"

class SettingsExchange;

namespace calculator {

ui::Element PropertyFilterGroup();
ui::Element TextSizeRow();

// One flag for each check box.
void DDX_Checks(CDataExchange& dx, std::span<const int> ids, std::span<bool> flags);

class CCountingDialog : public CGcUiDialog {
public:
    const PropertyFilter& GetFilter() const { return m_filter; }
    const TextSettings& GetTextSettings() const { return m_text; }

protected:
    explicit CCountingDialog(TemplateRef dialogTemplate);

    // The scale, the text height and a remembered filter. A derived dialog loads in its constructor and stores on its
    // closing buttons, with keys of its own.
    virtual void ExchangeSettings(const SettingsExchange& settings);

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    // Tells the user what is wrong.
    bool CheckTextSize() const;

    PropertyFilter m_filter;

private:
    void ExchangeRememberedFilter(const SettingsExchange& settings);
    void ReadFilter();
    void ShowFilter();
    void SelectProperties(const PropertyFilter& properties);
    void EnableCombos();
    void OnTakeFromObject();

    TextSettings m_text;
    double m_scale = 1;
    bool m_rememberFilter = false;
    CGcUiColorComboBox m_colorCombo;
    CGcUiLineWeightComboBox m_weightCombo;
};

}  // namespace calculator
