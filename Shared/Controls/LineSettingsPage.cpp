#include "Shared/Controls/LineSettingsPage.h"

#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

enum Control { kOblique = 239, kWidthFactor = 240, kTextStyle = 241, kObliqueByStyle = 250, kWidthFactorByStyle = 251 };

// Each choice has three ids in a row: the radio buttons "Текущий" and "Другой", and the combo box.
struct PenControls {
    const wchar_t* key;
    const wchar_t* colorCaption;
    int colorRadio;
    const wchar_t* weightCaption;
    int weightRadio;
};
constexpr PenControls kPens[] = {{L"OL", L"Цвет основной линии", 203, L"Вес основной линии", 224},
                                 {L"TL", L"Цвет тонкой линии", 210, L"Вес тонкой линии", 227},
                                 {L"TT", L"Цвет текста", 213, L"Вес текста", 230}};
constexpr int kOtherOffset = 1;
constexpr int kComboOffset = 2;

ui::Element CurrentOrOther(const wchar_t* caption, int radioId, const ui::Element& value) {
    using namespace ui;
    return Group{caption,
                 Row{Radio(radioId, L"Текущий"), Radio(radioId + kOtherOffset, L"Другой"), value.Width(130).Grow()}};
}

// Exchanges the radio buttons; true when the control beside them is to be exchanged too.
bool ExchangeIsOther(CDataExchange& dx, int radioId, bool isOther) {
    int choice = isOther;
    DDX_Radio(dx, radioId, choice);
    return choice == kOtherOffset;
}

// A number that may be left to the text style, which is stored as kFromTextStyle.
void ExchangeByStyle(CDataExchange& dx, int editId, int checkId, double& value) {
    bool byStyle = value == kFromTextStyle;
    DDX_Check(dx, checkId, byStyle);
    if (byStyle) {
        value = kFromTextStyle;
    } else {
        DDX_Text(dx, editId, value);
    }
}

}  // namespace

ui::Element ui::PenGroups(LineKind kind) {
    const PenControls& pen = kPens[kind];
    return Row{CurrentOrOther(pen.colorCaption, pen.colorRadio, DropList(pen.colorRadio + kComboOffset)),
               CurrentOrOther(pen.weightCaption, pen.weightRadio, DropList(pen.weightRadio + kComboOffset))};
}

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
    for (const PenControls& pen : kPens) {
        OnClick({pen.colorRadio, pen.colorRadio + kOtherOffset, pen.weightRadio, pen.weightRadio + kOtherOffset},
                &CLineSettingsPage::EnableControls);
    }
    OnSelChange(kTextStyle, &CLineSettingsPage::FillTextFromStyle);
    OnClick({kObliqueByStyle, kWidthFactorByStyle}, &CLineSettingsPage::FillTextFromStyle);
}

void CLineSettingsPage::AddLayerChoice(const LayerChoice& controls, std::wstring key) {
    m_layers.push_back({controls, std::move(key)});
    OnClick({controls.radioId, controls.radioId + kOtherOffset}, &CLineSettingsPage::EnableControls);
}

bool CLineSettingsPage::Apply(bool asDefault) {
    if (!GetData()) return false;
    SaveSettings(asDefault);
    return true;
}

bool CLineSettingsPage::OnInitDialog() {
    CDrawEntity::FillTextStyleCombo(Item<CComboBox>(kTextStyle), true);
    CDialogQuorin::OnInitDialog();
    FillTextFromStyle();
    return true;
}

void CLineSettingsPage::ExchangeSettings(const SettingsExchange& settings) {
    for (Layer& layer : m_layers) settings.Value(layer.key, layer.name, kCurrentEntry);
    for (const LineKind kind : {kMainLines, kThinLines, kTexts}) {
        if (!GetDlgItem(kPens[kind].colorRadio)) continue;
        settings.Value(L"Col" + (kPens[kind].key + m_keySuffix), m_pens[kind].color, kKeepCurrent);
        settings.Value(L"Wid" + (kPens[kind].key + m_keySuffix), m_pens[kind].lineWeight, kKeepCurrent);
    }
    settings.Value(L"THeigh" + m_keySuffix, m_dTHeigh, 3);
    settings.Value(L"WFactor" + m_keySuffix, m_dWFactor, kFromTextStyle);
    settings.Value(L"Oblique" + m_keySuffix, m_dOblique, kFromTextStyle);

    // A handle means nothing in another drawing.
    const std::wstring styleKey = L"TextStyleId" + m_keySuffix;
    if (settings.IsLoading()) {
        m_idTextStyle = CDrawEntity::GetTextStyleIdFromDict(styleKey);
    } else if (!settings.IsSavingAsDefault()) {
        CDrawEntity::SetSettingInt64(kGeneralSection, styleKey, m_idTextStyle.handle().value());
    }
}

void CLineSettingsPage::DoDataExchange(CDataExchange& dx) {
    for (Layer& layer : m_layers) ExchangeLayer(dx, layer);
    for (const LineKind kind : {kMainLines, kThinLines, kTexts}) ExchangePen(dx, kind);
    ExchangeTextStyle(dx);
}

void CLineSettingsPage::ExchangeLayer(CDataExchange& dx, Layer& layer) {
    if (ExchangeIsOther(dx, layer.controls.radioId, !CDrawEntity::IsCurrentLayerName(layer.name))) {
        DDX_Text(dx, layer.controls.editId, layer.name);
        return;
    }
    layer.name = kCurrentEntry;
    if (!dx.IsSaving()) SetDlgItemText(layer.controls.editId, L"0");
}

void CLineSettingsPage::ExchangePen(CDataExchange& dx, LineKind kind) {
    const PenControls& controls = kPens[kind];
    Pen& pen = m_pens[kind];
    DDX_Control(dx, controls.colorRadio + kComboOffset, pen.colorCombo);
    DDX_Control(dx, controls.weightRadio + kComboOffset, pen.weightCombo);
    const bool hasColor = ExchangeIsOther(dx, controls.colorRadio, pen.color != kKeepCurrent);
    const bool hasWeight = ExchangeIsOther(dx, controls.weightRadio, pen.lineWeight != kKeepCurrent);
    if (dx.IsSaving()) {
        pen.color = hasColor ? pen.colorCombo.GetCurrentItemColorIndex() : kKeepCurrent;
        pen.lineWeight = hasWeight ? pen.weightCombo.GetCurrentItemLineWeight() : kKeepCurrent;
        return;
    }
    if (hasColor) pen.colorCombo.SelectColor(pen.color);
    if (hasWeight) pen.weightCombo.SelectLineWeight(pen.lineWeight);
}

void CLineSettingsPage::ExchangeTextStyle(CDataExchange& dx) {
    auto& styles = Item<CComboBox>(kTextStyle);
    if (dx.IsSaving()) {
        m_idTextStyle = CDrawEntity::GetSelectedComboId(styles);
    } else {
        CDrawEntity::SelectComboItemById(styles, m_idTextStyle);
    }
    DDX_Text(dx, kTextHeight, m_dTHeigh);
    ExchangeByStyle(dx, kOblique, kObliqueByStyle, m_dOblique);
    ExchangeByStyle(dx, kWidthFactor, kWidthFactorByStyle, m_dWFactor);
}

// What follows the style shows the style's value.
void CLineSettingsPage::FillTextFromStyle() {
    const GcDbObjectId styleId = CDrawEntity::GetSelectedComboId(Item<CComboBox>(kTextStyle));
    const TextStyleInfo style = CDrawEntity::GetTextStyleData(styleId).value_or(TextStyleInfo{});
    if (IsDlgButtonChecked(kObliqueByStyle)) SetDlgItemText(kOblique, SystemUtil::FloatToText(style.oblique));
    if (IsDlgButtonChecked(kWidthFactorByStyle))
        SetDlgItemText(kWidthFactor, SystemUtil::FloatToText(style.widthFactor));
    EnableControls();
}

void CLineSettingsPage::EnableControls() {
    for (const PenControls& pen : kPens) {
        for (const int radio : {pen.colorRadio, pen.weightRadio}) {
            EnableDlgItem(radio + kComboOffset, IsDlgButtonChecked(radio + kOtherOffset));
        }
    }
    for (const Layer& layer : m_layers) {
        EnableDlgItem(layer.controls.editId, IsDlgButtonChecked(layer.controls.radioId + kOtherOffset));
    }
    EnableDlgItem(kOblique, !IsDlgButtonChecked(kObliqueByStyle));
    EnableDlgItem(kWidthFactor, !IsDlgButtonChecked(kWidthFactorByStyle));
}
