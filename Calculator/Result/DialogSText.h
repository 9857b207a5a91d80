// The result dialog: the user scales and rounds one value and says how it goes into the drawing. The choices are
// remembered under the mode key, apart for each kind of result.
#pragma once

#include "Calculator/Result/ResultFormat.h"
#include "Platform/Windows/GcUiDialog.h"

class SettingsExchange;

namespace calculator {

struct CountResult {
    double value = 0;
    int objectCount = 0;           // when above 0, it is offered in place of the value
    std::wstring fieldExpression;  // open; empty when no field can follow the value
    std::wstring prefix{};         // is offered to stand before the value
};

// In the order of the list.
enum InsertMode { kNewText, kIntoObject, kIntoTableCell };

class CDialogSText : public CGcUiDialog {
public:
    CDialogSText(std::wstring modeKey, CountResult result);

    ResultFormat GetFormat() const;
    // In place of the remembered choice.
    void SetFormat(const ResultFormat& format);
    // Empty when the result goes into the drawing as a plain text.
    std::wstring FieldCode() const;
    // Empty when there is none, or the user has declined it.
    std::wstring Prefix() const { return m_withPrefix ? m_result.prefix : L""; }
    void GoToChosenLayout() const;
    // For a text whose place is picked already. It is a new, live text if it can be.
    void PresetForRoom();

    std::wstring m_text;
    bool m_centre = true;
    bool m_underline = false;
    bool m_showCount = false;
    int m_insertMode = kNewText;
    bool m_isPreset = false;  // the caller keeps the choices, so OK does not store them

protected:
    CDialogSText(TemplateRef dialogTemplate, std::wstring modeKey, CountResult result);

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    virtual void ShowPreview();

    const MassPrecision m_rules;

private:
    void ExchangeSettings(const SettingsExchange& settings);
    bool CanBeField() const;
    bool IsField() const { return m_asField && CanBeField(); }
    void OnChoiceChanged();

    std::wstring m_modeKey;
    CountResult m_result;
    std::wstring m_coefficient;
    int m_precisionMode = kFixedDecimals;
    std::wstring m_digits;
    std::wstring m_step;
    bool m_asField = false;
    bool m_withPrefix = true;
    bool m_isPlaced = false;
    bool m_rememberLayout = false;
    int m_layoutIndex = -1;
    std::wstring m_layoutName;
};

}  // namespace calculator
