/*
 * Turns one computed value into text by a coefficient and a precision, keeps a preview current,
 * and records how the text should enter the drawing. The constructor loads the remembered choices,
 * so SetFormat and PresetForRoom, called before DoModal, override them. A change in the wired
 * controls runs OnChoiceChanged, which reads the controls, enables what still applies and calls
 * the virtual ShowPreview. OnOK fixes the layout name and stores the choices, after which the
 * text, FieldCode and Prefix can be read.
 */
#include "Calculator/Result/DialogSText.h"

#include "Calculator/Common/PrecisionControls.h"
#include "Platform/Database/Layout.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

enum ControlId {
    kPrecisionRoundUp = 212,
    kResult = 213,
    kCentre = 214,
    kUnderline = 216,
    kShowCount = 218,
    kLayout = 229,
    kAsField = 230,
    kPrefix = 231,
    kInsertMode = 232,
    kRememberLayout = 233,
    kStep = 285,
};

using namespace ui;
const DialogTemplate kTemplate{
    202, L"Результат",
    Column{Row{L"Результат", Edit(kResult).Grow()}, CoefficientRow(),
           PrecisionGroup({Row{Radio(kPrecisionRoundUp, L"Вверх до"), Edit(kStep).Grow()}}),
           Check(kShowCount, L"Количество объектов:").Width(240).Hidden(),
           Check(kPrefix, L"Префикс: ").Width(240).Hidden(),
           Group{L"Текст", Row{Check(kCentre, L"Центрировать"), Check(kUnderline, L"Подчеркнуть")},
                 Check(kAsField, L"Формировать поле (Field)"),
                 DropList(kInsertMode).Items({L"Вставить новый", L"Изменить объект", L"Вставить в ячейку таблицы"}),
                 Row{L"Перейти в пространство", DropList(kLayout), Check(kRememberLayout, L"Запомнить")}},
           OkCancel()}};

}  // namespace

CDialogSText::CDialogSText(std::wstring modeKey, CountResult result)
    : CDialogSText(kTemplate, std::move(modeKey), std::move(result)) {}

CDialogSText::CDialogSText(TemplateRef dialogTemplate, std::wstring modeKey, CountResult result)
    : CGcUiDialog(dialogTemplate),
      m_rules(SystemUtil::LoadMassPrecision()),
      m_modeKey(std::move(modeKey)),
      m_result(std::move(result)) {
    // The mode key and the result must be set by now: the key names the settings, and an empty
    // field expression or prefix leaves its own setting out.
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    OnClick({kPrecisionAsConfigured, kPrecisionDecimals, kPrecisionRoundUp, kShowCount, kAsField},
            &CDialogSText::OnChoiceChanged);
    OnChange({kDecimalsCombo, kCoefficientCombo, kStep}, &CDialogSText::OnChoiceChanged);
    OnSelChange({kDecimalsCombo, kCoefficientCombo}, &CDialogSText::OnChoiceChanged);
}

// The step goes along in round-up mode alone, since FormatResult lets a non-empty step override
// the decimals.
ResultFormat CDialogSText::GetFormat() const {
    return {DecimalsFor(m_precisionMode, ToInt(m_digits)), m_coefficient,
            m_precisionMode == kRoundUpToStep ? m_step : L""};
}

// Reverses GetFormat: decimals of -3 become the digits 3 in the specification mode, from which
// DecimalsFor makes -3 again. The step is looked at last because it outranks the decimals.
void CDialogSText::SetFormat(const ResultFormat& format) {
    m_coefficient = format.coefficient;
    m_digits = std::to_wstring(std::abs(format.decimals));
    m_precisionMode = format.decimals >= 0 ? kFixedDecimals : kAsForSpecifications;
    if (format.step.empty()) return;
    m_precisionMode = kRoundUpToStep;
    m_step = format.step;
}

void CDialogSText::PresetForRoom() {
    m_isPlaced = true;
    if (m_result.fieldExpression.empty()) return;
    m_asField = true;
    m_insertMode = kNewText;
}

// Builds the code and looks whether it came out empty, so the answer follows the conditions in
// CloseFieldExpression: a coefficient of 0 or a rounding step rules a field out.
bool CDialogSText::CanBeField() const {
    return !CloseFieldExpression(m_result.fieldExpression, m_result.value, GetFormat(), m_rules).empty();
}

std::wstring CDialogSText::FieldCode() const {
    return m_asField ? CloseFieldExpression(m_result.fieldExpression, m_result.value, GetFormat(), m_rules) : L"";
}

// OnOK sets m_layoutName, so this belongs after a dialog that closed through it.
void CDialogSText::GoToChosenLayout() const {
    std::wstring current;
    CDrawEntity::GetSysVarString(L"CTAB", current);
    if (m_layoutName != current) curDoc()->setCurrentLayout(m_layoutName);
}

void CDialogSText::ExchangeSettings(const SettingsExchange& settings) {
    int digits = DigitsOf(m_digits);
    settings.Value(L"CALC_ZNAK" + m_modeKey, digits, 2);
    m_digits = std::to_wstring(digits);
    settings.Value(L"CALC_RZNAK" + m_modeKey, m_precisionMode, kFixedDecimals);
    settings.Value(L"CALC_UROUND" + m_modeKey, m_step, L"1");
    settings.Value(L"CALC_KOEF" + m_modeKey, m_coefficient, L"1");
    settings.Value(L"CALC_TXTC" + m_modeKey, m_centre, true);
    settings.Value(L"CALC_TXTU" + m_modeKey, m_underline, false);
    settings.Value(L"CALC_COUNT" + m_modeKey, m_showCount, false);
    settings.Value(L"CALC_SAVESP" + m_modeKey, m_rememberLayout, false);
    // The flag is exchanged first, because on loading its fresh value decides whether the index is
    // read at all. While the flag is off, the stored index is left alone.
    if (m_rememberLayout) settings.Value(L"CALC_SPACE" + m_modeKey, m_layoutIndex, -1);
    if (!m_result.fieldExpression.empty()) settings.Value(L"CALC_FLD" + m_modeKey, m_asField, false);
    if (!m_result.prefix.empty()) settings.Value(L"CALC_PRX" + m_modeKey, m_withPrefix, true);
    settings.Value(L"CALC_WHAT" + m_modeKey, m_insertMode, kNewText);
}

void CDialogSText::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kResult, m_text);
    DDX_CBString(dx, kCoefficientCombo, m_coefficient);
    DDX_Radio(dx, kPrecisionAsConfigured, m_precisionMode);
    DDX_CBString(dx, kDecimalsCombo, m_digits);
    DDX_Text(dx, kStep, m_step);
    DDX_Check(dx, kShowCount, m_showCount);
    DDX_Check(dx, kPrefix, m_withPrefix);
    DDX_Check(dx, kCentre, m_centre);
    DDX_Check(dx, kUnderline, m_underline);
    DDX_Check(dx, kAsField, m_asField);
    DDX_CBIndex(dx, kInsertMode, m_insertMode);
    DDX_CBIndex(dx, kLayout, m_layoutIndex);
    DDX_Check(dx, kRememberLayout, m_rememberLayout);
}

bool CDialogSText::OnInitDialog() {
    if (GetDlgItem(kResult)) SetWindowText(L"Результат: " + SystemUtil::DoubleToText(m_result.value));
    // The round-up mode may come from the settings or SetFormat even when the template has no
    // button for it; fixed decimals then take its place.
    if (!GetDlgItem(kPrecisionRoundUp) && m_precisionMode == kRoundUpToStep) m_precisionMode = kFixedDecimals;
    auto& layouts = Item<CComboBox>(kLayout);
    CDrawEntity::FillLayoutCombo(layouts, true);
    // A remembered index may not fit this drawing: 5 in a list of 3 layouts gives way to the
    // list's own selection.
    if (m_layoutIndex < 0 || m_layoutIndex >= layouts.GetCount()) m_layoutIndex = layouts.GetCurSel();
    SetDlgItemText(kShowCount, Format(L"Количество объектов: %d", m_result.objectCount));
    ShowDlgItem(kShowCount, m_result.objectCount > 0);
    SetDlgItemText(kPrefix, L"Префикс: \"" + TrimRight(m_result.prefix, L" :") + L"\"");
    ShowDlgItem(kPrefix, !m_result.prefix.empty());
    EnableDlgItem({kLayout, kRememberLayout}, !m_isPlaced);
    EnableDlgItem(kInsertMode, !m_isPlaced || m_result.fieldExpression.empty());
    CGcUiDialog::OnInitDialog();
    // OnChoiceChanged reads the controls back into the members, so the loaded choices must have
    // reached the controls by now.
    OnChoiceChanged();
    return true;
}

void CDialogSText::OnChoiceChanged() {
    UpdateData();
    EnableDlgItem(kDecimalsCombo, m_precisionMode == kFixedDecimals);
    EnableDlgItem(kStep, m_precisionMode == kRoundUpToStep);
    EnableDlgItem(kAsField, CanBeField());
    // A field follows the value and not the number of objects, so the count is not offered beside
    // it.
    EnableDlgItem(kShowCount, !IsField());
    ShowPreview();
}

void CDialogSText::ShowPreview() {
    const bool isCount = m_showCount && m_result.objectCount > 0 && !IsField();
    // The count is scaled and rounded like a value: 3 objects with coefficient 2 and step 5 make
    // 6, shown as 10.
    m_text = FormatResult(isCount ? m_result.objectCount : m_result.value, GetFormat(), m_rules);
    SetDlgItemText(kResult, m_text);
}

void CDialogSText::OnOK() {
    // This takes m_text from the result box, so a text typed there after the last preview becomes
    // the plain result.
    UpdateData();
    // The list shows the model by the workbench's name; the drawing knows it by its own.
    const auto* layout = Peek<GcDbLayout>(CDrawEntity::GetSelectedComboId(Item<CComboBox>(kLayout)));
    m_layoutName.clear();
    if (layout) {
        m_layoutName = layout->layoutName();
    } else {
        CDrawEntity::GetSysVarString(L"CTAB", m_layoutName);
    }
    if (!m_isPreset) ExchangeSettings(SettingsExchange::Saving(true));
    EndDialog(IDOK);
}

}  // namespace calculator
