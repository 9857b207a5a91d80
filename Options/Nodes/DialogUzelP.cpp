#include "Options/Nodes/DialogUzelP.h"

namespace options {
namespace {

enum Control { kSheet = 203, kInSection = 228, kStrokeWidth = 263 };

using namespace ui;
const DialogTemplate kTemplate{
    239, L"Замаркировать узел",
    Column{
        Row{L"Номер узла", Edit(CDialogUzelP::kText).Grow()},
        Row{L"Номер листа", Edit(kSheet).Grow()},
        Check(kInSection, L"В разрезе"),
        CollapseBar(),
        Row{L"Высота текста", Edit(CDialogUzelP::kTextHeight)},
        Row{L"Отступ текста", Edit(CDialogUzelP::kTextGap)},
        Row{L"Толщ. засечки", Edit(kStrokeWidth)},
        Row{L"Масштаб", Edit(CDialogUzelP::kScale)},
        Row{L"Слой", Combo(CDialogUzelP::kLayer).Sorted()},
        Row{SaveDefaultButton(), Stretch(), Button(CDialogUzelP::kMoreSettings, L"Настройки")},
    }};

}  // namespace

CDialogUzelP::CDialogUzelP() : CDialogOtmPlan(kTemplate) {
    OnClick(kInSection, &CDialogUzelP::OnSectionClicked);
}

void CDialogUzelP::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    DDX_Text(dx, kSheet, sheet);
    DDX_Check(dx, kInSection, inSection);
    DDX_Text(dx, kStrokeWidth, strokeWidth);
    OnSectionClicked();
}

void CDialogUzelP::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor);
    if (!settings.IsSavingAsDefault()) {
        settings.Value(L"UzelP", text);
        settings.Value(L"UzelP_B", sheet);
    }
    settings.Value(L"UzelP_THeigh", m_dTHeigh, 3);
    settings.Value(L"UzelP_TDelta", textGap, 1);
    settings.Value(L"UzelP_R", inSection, false);
    settings.Value(L"UzelP_Z", strokeWidth, 0.8);
    settings.Value(L"UzelP_Layer", m_strLayer);
}

void CDialogUzelP::OnSectionClicked() {
    EnableDlgItem(kStrokeWidth, IsDlgButtonChecked(kInSection));
}

}  // namespace options
