/*
 * Moves pens, layers and text settings between the stored settings, the page's members and the
 * controls. ExchangeSettings and ExchangeLineSettings work between storage and members in both
 * directions, DoDataExchange between members and controls, so loading into an open page does the
 * one and then the other. Saving writes the members as they stand, which means
 * ApplyTextStyleSelection has to have read the controls before. FillTextFromStyle stands outside
 * both and only refreshes the edits that follow the text style.
 */
#include "Shared/Controls/LineSettingsPage.h"

#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

enum Control { kOblique = 239, kWidthFactor = 240, kTextStyle = 241, kObliqueByStyle = 250, kWidthFactorByStyle = 251 };

// A number that may be left to the text style, which is stored as kFromTextStyle.
void ExchangeByStyle(CDataExchange& dx, int editId, int checkId, double& value) {
    // When the dialog is filled, the value ticks the box; when it is read, DDX_Check replaces
    // byStyle with the box's state. While the box is ticked the edit is skipped, so the style's
    // number shown there does not become the page's own value.
    bool byStyle = value == kFromTextStyle;
    DDX_Check(dx, checkId, byStyle);
    if (byStyle) {
        value = kFromTextStyle;
    } else {
        DDX_Text(dx, editId, value);
    }
}

}  // namespace

ui::Element ui::LayerGroup(const wchar_t* caption, const LayerChoice& choice) {
    return CurrentOrOther(caption, choice.radioId, Edit(choice.editId));
}

ui::Element ui::TextStyleGroup(std::initializer_list<Element> heightRows) {
    std::vector<Element> rows{Row{L"Стиль текста", DropList(kTextStyle).Span(2)}};
    rows.insert(rows.end(), heightRows);
    rows.push_back(Row{L"Угол наклона", Edit(kOblique), Check(kObliqueByStyle, L"по стилю")});
    rows.push_back(Row{L"Степень сжатия", Edit(kWidthFactor), Check(kWidthFactorByStyle, L"по стилю")});
    return Group{L"Настройки текста", Grid(rows)};
}

CLineSettingsPage::CLineSettingsPage(TemplateRef dialogTemplate, std::wstring keySuffix, CWnd* parent)
    : CDialogQuorin(dialogTemplate, parent), m_keySuffix(std::move(keySuffix)) {
    for (const Pen& pen : m_pens) pen.controls.BindTo(*this);
    OnSelChange(kTextStyle, &CLineSettingsPage::FillTextFromStyle);
    OnClick({kObliqueByStyle, kWidthFactorByStyle}, &CLineSettingsPage::FillTextFromStyle);
}

void CLineSettingsPage::AddLayerChoice(const LayerChoice& controls, std::wstring key) {
    m_layers.push_back({controls, std::move(key)});
    EnableWithOther(*this, controls.radioId, controls.editId);
}

bool CLineSettingsPage::OnInitDialog() {
    // SelectCurrentTextStyle can find a style only once the list has entries, so the list is
    // filled ahead of the base class's start. FillTextFromStyle comes last because it reads the
    // chosen style and both boxes.
    CDrawEntity::FillTextStyleCombo(Item<CComboBox>(kTextStyle), true);
    CDialogQuorin::OnInitDialog();
    FillTextFromStyle();
    return true;
}

void CLineSettingsPage::LoadSettings() {
    CDialogQuorin::LoadSettings();
    LoadLineSettings(m_keySuffix);
}

void CLineSettingsPage::SaveSettings(bool asDefault) {
    CDialogQuorin::SaveSettings(asDefault);
    SaveLineSettings(asDefault, m_keySuffix);
}

void CLineSettingsPage::ExchangeSettings(const SettingsExchange& settings) {
    for (Layer& layer : m_layers) settings.Value(layer.key, layer.name, kCurrentEntry);
}

void CLineSettingsPage::ExchangeLineSettings(const SettingsExchange& settings, std::wstring_view keySuffix) {
    const std::wstring suffix(keySuffix);
    for (Pen& pen : m_pens) {
        // A pen without controls on this template is neither loaded nor saved, so its stored keys
        // survive. Keys join three parts: the main lines' colour is under ColOL plus the suffix.
        if (!pen.controls.IsIn(*this)) continue;
        settings.Value(L"Col" + pen.key + suffix, pen.color, kKeepCurrent);
        settings.Value(L"Wid" + pen.key + suffix, pen.lineWeight, kKeepCurrent);
    }
    settings.Value(L"THeigh" + suffix, m_dTHeigh, 3);
    settings.Value(L"WFactor" + suffix, m_dWFactor, kFromTextStyle);
    settings.Value(L"Oblique" + suffix, m_dOblique, kFromTextStyle);

    // A handle means nothing in another drawing.
    const std::wstring styleKey = L"TextStyleId" + suffix;
    if (settings.IsLoading()) {
        m_idTextStyle = IsWindow() ? CDrawEntity::SelectTextStyleFromDict(Item<CComboBox>(kTextStyle), true, styleKey)
                                   : CDrawEntity::GetTextStyleIdFromDict(styleKey);
    } else if (!settings.IsSavingAsDefault()) {
        CDrawEntity::SetSettingInt64(kGeneralSection, styleKey, m_idTextStyle.handle().value());
    }
}

void CLineSettingsPage::LoadLineSettings(std::wstring_view keySuffix) {
    ExchangeLineSettings(SettingsExchange(SettingsExchange::kLoad), keySuffix);
    // Shows the loaded values through DoDataExchange; without a window they wait in the members.
    if (IsWindow()) UpdateData(false);
}

bool CLineSettingsPage::SaveLineSettings(bool asDefault, std::wstring_view keySuffix) {
    ExchangeLineSettings(SettingsExchange::Saving(asDefault), keySuffix);
    return true;
}

bool CLineSettingsPage::ApplyTextStyleSelection() {
    // ExchangeTextStyle sets the list of styles but does not read it, so the choice is taken here.
    // It has already replaced the former style when UpdateData refuses a value.
    m_idTextStyle = CDrawEntity::GetSelectedComboId(Item<CComboBox>(kTextStyle));
    return UpdateData();
}

void CLineSettingsPage::SelectCurrentTextStyle() {
    CDrawEntity::SelectComboItemById(Item<CComboBox>(kTextStyle), m_idTextStyle);
}

void CLineSettingsPage::DoDataExchange(CDataExchange& dx) {
    for (Layer& layer : m_layers) ExchangeLayer(dx, layer);
    for (Pen& pen : m_pens) pen.controls.Exchange(dx, pen.color, pen.lineWeight);
    ExchangeTextStyle(dx);
}

void CLineSettingsPage::ExchangeLayer(CDataExchange& dx, Layer& layer) {
    if (ExchangeIsOther(dx, layer.controls.radioId, layer.controls.editId,
                        !CDrawEntity::IsCurrentLayerName(layer.name))) {
        DDX_Text(dx, layer.controls.editId, layer.name);
        return;
    }
    // Reached when the current layer is chosen: a name held before is dropped, and the edit shows
    // 0 when the dialog is filled.
    layer.name = kCurrentEntry;
    if (!dx.IsSaving()) SetDlgItemText(layer.controls.editId, L"0");
}

void CLineSettingsPage::ExchangeTextStyle(CDataExchange& dx) {
    if (!dx.IsSaving()) SelectCurrentTextStyle();
    DDX_Text(dx, kTextHeight, m_dTHeigh);
    ExchangeByStyle(dx, kOblique, kObliqueByStyle, m_dOblique);
    ExchangeByStyle(dx, kWidthFactor, kWidthFactorByStyle, m_dWFactor);
}

// What follows the style shows the style's value.
void CLineSettingsPage::FillTextFromStyle() {
    const GcDbObjectId styleId = CDrawEntity::GetSelectedComboId(Item<CComboBox>(kTextStyle));
    // A style that gives no data counts as one with the defaults of TextStyleInfo.
    const TextStyleInfo style = CDrawEntity::GetTextStyleData(styleId).value_or(TextStyleInfo{});
    if (IsDlgButtonChecked(kObliqueByStyle)) SetDlgItemText(kOblique, SystemUtil::FloatToText(style.oblique));
    if (IsDlgButtonChecked(kWidthFactorByStyle))
        SetDlgItemText(kWidthFactor, SystemUtil::FloatToText(style.widthFactor));
    // A value that follows the style cannot be typed over. Once the box is cleared, the style's
    // number stays in the edit as the start for an own one.
    EnableDlgItem(kOblique, !IsDlgButtonChecked(kObliqueByStyle));
    EnableDlgItem(kWidthFactor, !IsDlgButtonChecked(kWidthFactorByStyle));
}
