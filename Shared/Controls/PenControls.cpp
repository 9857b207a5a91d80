#include "Shared/Controls/PenControls.h"

#include "Platform/Windows/DataExchange.h"
#include "Shared/Foundation/Conventions.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

// Each choice has three ids in a row: the two radio buttons, and the combo box.
struct PenLayout {
    const wchar_t* colorCaption;
    int colorRadio;
    const wchar_t* weightCaption;
    int weightRadio;
};
constexpr PenLayout kPens[] = {{L"Цвет основной линии", 203, L"Вес основной линии", 224},
                               {L"Цвет тонкой линии", 210, L"Вес тонкой линии", 227},
                               {L"Цвет текста", 213, L"Вес текста", 230}};
constexpr int kOtherOffset = 1;
constexpr int kComboOffset = 2;

}  // namespace

ui::Element ui::CurrentOrOther(const wchar_t* caption, int radioId, const Element& value) {
    return Group{caption,
                 Row{Radio(radioId, L"Текущий"), Radio(radioId + kOtherOffset, L"Другой"), value.Width(130).Grow()}};
}

ui::Element ui::PenGroups(LineKind kind) {
    const PenLayout& pen = kPens[kind];
    return Row{CurrentOrOther(pen.colorCaption, pen.colorRadio, DropList(pen.colorRadio + kComboOffset)),
               CurrentOrOther(pen.weightCaption, pen.weightRadio, DropList(pen.weightRadio + kComboOffset))};
}

bool ExchangeIsOther(CDataExchange& dx, int radioId, int valueId, bool isOther) {
    int choice = isOther;
    DDX_Radio(dx, radioId, choice);
    dx.Dialog().Item(valueId).EnableWindow(choice == kOtherOffset);
    return choice == kOtherOffset;
}

void EnableWithOther(CWnd& dialog, int radioId, int valueId) {
    dialog.OnClick(radioId, [&dialog, valueId] { dialog.Item(valueId).EnableWindow(false); });
    dialog.OnClick(radioId + kOtherOffset, [&dialog, valueId] { dialog.Item(valueId).EnableWindow(true); });
}

void ExchangePen(CDataExchange& dx, int radioId, CGcUiColorComboBox& combo, int& color) {
    DDX_Control(dx, radioId + kComboOffset, combo);
    const bool other = ExchangeIsOther(dx, radioId, radioId + kComboOffset, color != kKeepCurrent);
    if (dx.IsSaving()) {
        color = other ? combo.GetCurrentItemColorIndex() : kKeepCurrent;
    } else {
        SelectPenValue(combo, color);
    }
}

void ExchangePen(CDataExchange& dx, int radioId, CGcUiLineWeightComboBox& combo, int& lineWeight) {
    DDX_Control(dx, radioId + kComboOffset, combo);
    const bool other = ExchangeIsOther(dx, radioId, radioId + kComboOffset, lineWeight != kKeepCurrent);
    if (dx.IsSaving()) {
        lineWeight = other ? combo.GetCurrentItemLineWeight() : kKeepCurrent;
    } else {
        SelectPenValue(combo, lineWeight);
    }
}

void SelectPenValue(CGcUiMRUComboBox& combo, int value) {
    bool found = false;
    const int index = CDrawEntity::FindOrAddMRUComboItem(value, found, combo);
    if (found) combo.SetCurSel(index);
}

void PenControls::BindTo(CWnd& dialog) const {
    for (const int radio : {kPens[kind_].colorRadio, kPens[kind_].weightRadio})
        EnableWithOther(dialog, radio, radio + kComboOffset);
}

bool PenControls::IsIn(const CWnd& dialog) const {
    return dialog.GetDlgItem(kPens[kind_].colorRadio) != nullptr;
}

void PenControls::Exchange(CDataExchange& dx, int& color, int& lineWeight) {
    ExchangePen(dx, kPens[kind_].colorRadio, colorCombo_, color);
    ExchangePen(dx, kPens[kind_].weightRadio, weightCombo_, lineWeight);
}
