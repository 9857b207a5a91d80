#include "Mopc/Layers/DialogLayProp.h"

#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Shared/Controls/PenControls.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

using namespace ui;

enum Control { kColor = 201, kLineWeight = 202, kLinetype = 203 };

const DialogTemplate kTemplate{252, L"Настройки нового слоя",
                               Column{Row{L"Цвет", DropList(kColor)}, Row{L"Вес линий", DropList(kLineWeight)},
                                      Row{L"Тип линий", Combo(kLinetype).Sorted()}, SaveDefaultAndOk()}};

}  // namespace

void NewLayerProperties::Exchange(const SettingsExchange& settings, const std::wstring& kindWord) {
    const SettingsExchange section = settings.InSection(L"LayProp");
    section.Value(L"ColLE" + kindWord, color, kUsualColor);
    section.Value(L"LwLE" + kindWord, lineWeight, kUsualLineWeight);
    section.Value(L"LtLE" + kindWord, linetype);
}

CDialogLayProp::CDialogLayProp(std::wstring kindWord, CWnd* parent)
    : CDialogQuorin(kTemplate, parent), kindWord_(std::move(kindWord)) {}

void CDialogLayProp::ExchangeSettings(const SettingsExchange& settings) {
    properties_.Exchange(settings, kindWord_);
}

void CDialogLayProp::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kColor, colors_);
    DDX_Control(dx, kLineWeight, lineWeights_);
    std::wstring linetype = LinetypeName(properties_.linetype);
    DDX_Text(dx, kLinetype, linetype);
    if (dx.IsSaving()) {
        properties_.linetype = LinetypeOfName(linetype);
        properties_.color = colors_.GetCurrentItemColorIndex();
        properties_.lineWeight = lineWeights_.GetCurrentItemLineWeight();
        return;
    }
    SelectPenValue(colors_, properties_.color);
    SelectPenValue(lineWeights_, properties_.lineWeight);
}

bool CDialogLayProp::OnInitDialog() {
    CDrawEntity::FillLinetypeCombo(Item<CComboBox>(kLinetype));
    return CDialogQuorin::OnInitDialog();
}

}  // namespace mopc
