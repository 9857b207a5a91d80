#include "Options/Annotations/DialogOtmPlan.h"

#include "Options/Annotations/Dialog4.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

using namespace ui;

const DialogTemplate kTemplate{
    232, L"Отметка на плане",
    Column{
        Row{L"Отметка", Edit(CDialogOtmPlan::kText).Grow()},
        CollapseBar(),
        Row{L"Высота текста", Edit(CDialogOtmPlan::kTextHeight)},
        Row{L"Отступ рамки от текста", Edit(CDialogOtmPlan::kTextGap)},
        Row{L"Масштабный коэффициент", Edit(CDialogOtmPlan::kScale)},
        Row{L"Слой", Combo(CDialogOtmPlan::kLayer).Sorted()},
        Row{SaveDefaultButton(), Stretch(), Button(CDialogOtmPlan::kMoreSettings, L"Еще настройки")},
    }};

}  // namespace

CDialogOtmPlan::CDialogOtmPlan() : CDialogOtmPlan(kTemplate) {}

CDialogOtmPlan::CDialogOtmPlan(TemplateRef dialogTemplate, std::wstring blockFilePrefix)
    : CDialogQuorinDyn(dialogTemplate, std::move(blockFilePrefix)) {
    OnClick(kMoreSettings, &CDialogOtmPlan::OnMoreSettings);
}

GcGePoint2d CDialogOtmPlan::Measure(std::wstring_view measured, double scale) const {
    return CDrawEntity::GetTextExtents(measured, m_idTextStyle, m_dTHeigh * scale, CDrawEntity::DegToRad(m_dOblique),
                                       m_dWFactor);
}

void CDialogOtmPlan::DoDataExchange(CDataExchange& dx) {
    CDialogQuorinDyn::DoDataExchange(dx);
    DDX_Scale(dx, kScale, scaleFactor);
    DDX_Text(dx, kText, text);
    DDX_Text(dx, kTextHeight, m_dTHeigh);
    DDX_Text(dx, kTextGap, textGap);
    DDX_CBString(dx, kLayer, m_strLayer);
}

void CDialogOtmPlan::ExchangeSettings(const SettingsExchange& settings) {
    if (!settings.IsSavingAsDefault()) settings.Value(L"OtmPlan", text);
    settings.Value(L"OtmPlan_THeigh", m_dTHeigh, 4);
    settings.Value(L"OtmPlan_TDelta", textGap, 1);
    settings.Value(L"OtmPlan_Layer", m_strLayer);
    settings.Scale(scaleFactor);
}

bool CDialogOtmPlan::OnInitDialog() {
    CDrawEntity::FillLayerCombo(Item<CComboBox>(kLayer));
    return CDialogQuorinDyn::OnInitDialog();
}

bool CDialogOtmPlan::EndOk() {
    if (text.empty() || m_dTHeigh <= 0) return Refuse(L"Ошибка ввода.\nНе задан текст.");
    if (!CDialogQuorinDyn::EndOk()) return false;
    LoadAnnotationStyle();
    textExtents = Measure(text);
    return true;
}

void CDialogOtmPlan::LoadAnnotationStyle() {
    const SettingsExchange settings(SettingsExchange::kLoad);
    settings.Value(L"WidTL" + kDetailsSuffix, m_nWidTL, kKeepCurrent);
    settings.Value(L"WidTT" + kDetailsSuffix, m_nWidTT, kKeepCurrent);
    settings.Value(L"ColTL" + kDetailsSuffix, m_nColTL, kKeepCurrent);
    settings.Value(L"ColTT" + kDetailsSuffix, m_nColTT, kKeepCurrent);
    if (m_strLayer.empty()) settings.Value(L"Lay" + kDetailsSuffix, m_strLayer);
    settings.Value(L"WFactor" + kDetailsSuffix, m_dWFactor, kFromTextStyle);
    settings.Value(L"Oblique" + kDetailsSuffix, m_dOblique, kFromTextStyle);
    m_idTextStyle = CDrawEntity::GetTextStyleIdFromDict(L"TextStyleId" + kDetailsSuffix);
    CDrawEntity::FillTextStyleDefaults(m_idTextStyle, m_dOblique, m_dWFactor);
}

void CDialogOtmPlan::OnMoreSettings() {
    CDialog4(this).DoModal();
}

}  // namespace options
