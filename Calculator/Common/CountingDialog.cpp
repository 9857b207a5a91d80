/*
 * Keeps a property filter and a text size in step between the stored settings, the members and the
 * controls. Settings pass through ExchangeSettings in both directions, and IsLoading tells which
 * way. On opening, the lists are filled first and the filter is then shown in them; on saving, the
 * filter is built anew from the check boxes and combos. In between, the controls alone hold the
 * user's choice, so the filter member stays as it was until the data is saved.
 */
#include "Calculator/Common/CountingDialog.h"

#include "Calculator/Common/Picking.h"
#include "Platform/Database/Entity.h"
#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Controls/PenControls.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace calculator {
namespace {

// These ids belong to the two template pieces below. A dialog that includes the pieces must not
// give the same ids to its other controls.
enum ControlId {
    kByLayer = 201,
    kByLinetype = 202,
    kLayer = 203,
    kLinetype = 204,
    kByColor = 205,
    kColor = 206,
    kByWeight = 207,
    kWeight = 208,
    kFromObject = 209,
    kScale = 219,
    kTextHeight = 220,
    kRememberFilter = 235,
};

// Stores an optional condition as two settings, a switch and a value, and builds it again from
// both. The value none stands for an absent one, so a switch that is on beside none yields no
// condition: a layer condition with an empty name is dropped.
template <class T>
void ExchangeCondition(const SettingsExchange& settings, const wchar_t* switchKey, const wchar_t* valueKey,
                       std::optional<T>& condition, const T& none) {
    bool isOn = condition.has_value();
    T value = condition.value_or(none);
    settings.DrawingValue(switchKey, isOn);
    settings.DrawingValue(valueKey, value, none);
    condition = isOn && value != none ? std::optional(value) : std::nullopt;
}

// A name that the drawing no longer has is listed too: another one must not take its place unnoticed.
void SelectName(CComboBox& combo, const std::wstring& name) {
    const int index = combo.FindStringExact(-1, name);
    // AddString gives the index of the new item, so a missing name is added and selected in one
    // step.
    combo.SetCurSel(index >= 0 ? index : combo.AddString(name));
}

}  // namespace

// Each check box shares a row with the list it switches; EnableCombos and ReadFilter work by the
// same pairs.
ui::Element PropertyFilterGroup() {
    using namespace ui;
    return Group{
        L"Свойства объектов",
        Grid{Row{Check(kByLayer, L"Слой"), DropList(kLayer)},
             Row{Check(kByLinetype, L"Тип линии"), DropList(kLinetype)},
             Row{Check(kByColor, L"Цвет"), DropList(kColor)}, Row{Check(kByWeight, L"Вес"), DropList(kWeight)}},
        Row{Check(kRememberFilter, L"Запомнить свойства"), Stretch(), Button(kFromObject, L"C объекта")}};
}

ui::Element TextSizeRow() {
    using namespace ui;
    return Row{L"Масштаб", Edit(kScale).Chars(7), Stretch(), L"Высота текста", Edit(kTextHeight).Chars(7)};
}

// Both spans go in the same order. The loop counts the ids, so there must be at least as many
// flags.
void DDX_Checks(CDataExchange& dx, std::span<const int> ids, std::span<bool> flags) {
    for (size_t i = 0; i < ids.size(); ++i) DDX_Check(dx, ids[i], flags[i]);
}

CCountingDialog::CCountingDialog(TemplateRef dialogTemplate) : CGcUiDialog(dialogTemplate) {
    // One handler serves all four boxes, as it reads the state of each anew.
    OnClick({kByLayer, kByLinetype, kByColor, kByWeight}, &CCountingDialog::EnableCombos);
    OnClick(kFromObject, &CCountingDialog::OnTakeFromObject);
}

void CCountingDialog::ExchangeRememberedFilter(const SettingsExchange& settings) {
    settings.DrawingValue(L"SaveProp", m_rememberFilter);
    // The switch itself is exchanged first. When it is off, loading leaves the filter as it is,
    // and storing leaves the conditions saved earlier untouched.
    if (!m_rememberFilter) return;
    ExchangeCondition(settings, L"bCalcLay", L"CalcLay", m_filter.layer, {});
    ExchangeCondition(settings, L"bCalcLT", L"CalcLT", m_filter.linetype, {});
    ExchangeCondition(settings, L"bCalcLW", L"CalcLW", m_filter.lineWeight, kKeepCurrent);
    ExchangeCondition(settings, L"bCalcCol", L"CalcCol", m_filter.color, kKeepCurrent);
}

// The width factor, the slant and the style are those of all the product's texts, set elsewhere: they are only read.
void CCountingDialog::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(m_scale);
    settings.Value(L"THeighCal", m_text.height, 0);
    if (settings.IsLoading()) {
        // A height of 0 means that none is stored under the dialog's own key. The general text
        // height is then taken, with 3 as its fallback.
        if (m_text.height == 0) settings.Value(L"THeigh", m_text.height, 3);
        settings.Value(L"WFactor", m_text.widthFactor, kFromTextStyle);
        settings.Value(L"Oblique", m_text.oblique, kFromTextStyle);
        m_text.styleId = CDrawEntity::GetTextStyleIdFromDict(L"TextStyleId");
    }
    ExchangeRememberedFilter(settings);
}

// The height is judged first, so when both sizes are wrong the user is told of the height alone.
bool CCountingDialog::CheckTextSize() const {
    if (m_text.height <= 0) return Refuse(L"Ошибка ввода.\nВысота текста должна быть больше 0.");
    return m_scale > 0 || Refuse(L"Ошибка ввода.\nМасштаб должен быть больше 0.");
}

void CCountingDialog::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kColor, m_colorCombo);
    DDX_Control(dx, kWeight, m_weightCombo);
    DDX_Text(dx, kScale, m_scale);
    DDX_Text(dx, kTextHeight, m_text.height);
    DDX_Check(dx, kRememberFilter, m_rememberFilter);
    // Reads the filter only on saving, after the two pen combos are attached above. The opposite
    // way goes through ShowFilter, which has to wait until the lists are filled.
    if (dx.IsSaving()) ReadFilter();
}

bool CCountingDialog::OnInitDialog() {
    CGcUiDialog::OnInitDialog();
    CDrawEntity::FillLayerCombo(Item<CComboBox>(kLayer));
    CDrawEntity::FillLinetypeCombo(Item<CComboBox>(kLinetype));
    // Starts each list on its first item. ShowFilter then moves only those whose condition is set,
    // so this must come before it.
    for (const int id : {kLayer, kLinetype, kColor, kWeight}) Item<CComboBox>(id).SetCurSel(0);
    ShowFilter();
    return true;
}

void CCountingDialog::ReadFilter() {
    // Clearing first makes an unchecked box mean no condition, whatever its combo shows.
    m_filter = {};
    if (IsDlgButtonChecked(kByLayer)) m_filter.layer = Item<CComboBox>(kLayer).GetCurText();
    if (IsDlgButtonChecked(kByLinetype)) m_filter.linetype = LinetypeOfName(Item<CComboBox>(kLinetype).GetCurText());
    if (IsDlgButtonChecked(kByColor)) m_filter.color = m_colorCombo.GetCurrentItemColorIndex();
    if (IsDlgButtonChecked(kByWeight)) m_filter.lineWeight = m_weightCombo.GetCurrentItemLineWeight();
}

void CCountingDialog::ShowFilter() {
    CheckDlgButton(kByLayer, m_filter.layer.has_value());
    CheckDlgButton(kByLinetype, m_filter.linetype.has_value());
    CheckDlgButton(kByColor, m_filter.color.has_value());
    CheckDlgButton(kByWeight, m_filter.lineWeight.has_value());
    SelectProperties(m_filter);
    // Comes after the check boxes are set, since it reads their state and not the filter.
    EnableCombos();
}

// A property without a value leaves its combo alone, so the filter can be shown over the default
// selections.
void CCountingDialog::SelectProperties(const PropertyFilter& properties) {
    if (properties.layer) SelectName(Item<CComboBox>(kLayer), *properties.layer);
    if (properties.linetype) SelectName(Item<CComboBox>(kLinetype), LinetypeName(*properties.linetype));
    if (properties.color) SelectPenValue(m_colorCombo, *properties.color);
    if (properties.lineWeight) SelectPenValue(m_weightCombo, *properties.lineWeight);
}

// A disabled combo keeps its selection, which is there again when the box is checked.
void CCountingDialog::EnableCombos() {
    EnableDlgItem(kLayer, IsDlgButtonChecked(kByLayer));
    EnableDlgItem(kLinetype, IsDlgButtonChecked(kByLinetype));
    EnableDlgItem(kColor, IsDlgButtonChecked(kByColor));
    EnableDlgItem(kWeight, IsDlgButtonChecked(kByWeight));
}

// Fills all four combos from the picked object but leaves the check boxes alone, so the user still
// decides which properties count. If there is no entity to read, nothing changes.
void CCountingDialog::OnTakeFromObject() {
    if (const auto* entity = Peek<GcDbEntity>(PickFromDialog(*this, L"Укажите объект:")))
        SelectProperties({entity->layer(), entity->linetype(), entity->colorIndex(), entity->lineWeight()});
}

}  // namespace calculator
