// The choice of a colour and a lineweight, each either the current one or another, for one kind of line.
#pragma once

#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Platform/Windows/DialogTemplate.h"

class CDataExchange;

enum LineKind { kMainLines, kThinLines, kTexts };

namespace ui {

// The radio buttons "Текущий" and "Другой", whose ids follow each other, beside the control of the other value.
Element CurrentOrOther(const wchar_t* caption, int radioId, const Element& value);
// The groups "Цвет ..." and "Вес ...", side by side.
Element PenGroups(LineKind kind);

}  // namespace ui

// For the radio buttons of CurrentOrOther; the control is enabled only for "Другой", which makes the result true.
bool ExchangeIsOther(CDataExchange& dx, int radioId, int valueId, bool isOther);
void EnableWithOther(CWnd& dialog, int radioId, int valueId);
// One such choice of a colour or a lineweight, whose combo box stands two ids after the first radio button;
// kKeepCurrent stands for the current one.
void ExchangePen(CDataExchange& dx, int radioId, CGcUiColorComboBox& combo, int& color);
void ExchangePen(CDataExchange& dx, int radioId, CGcUiLineWeightComboBox& combo, int& lineWeight);
// Selects the item of the colour or lineweight, added when the list lacks it; kKeepCurrent leaves the list alone.
void SelectPenValue(CGcUiMRUComboBox& combo, int value);

class PenControls {
public:
    explicit PenControls(LineKind kind) : kind_(kind) {}

    // For the dialog's constructor.
    void BindTo(CWnd& dialog) const;
    bool IsIn(const CWnd& dialog) const;
    // kKeepCurrent stands for the current colour or lineweight.
    void Exchange(CDataExchange& dx, int& color, int& lineWeight);

private:
    LineKind kind_;
    CGcUiColorComboBox colorCombo_;
    CGcUiLineWeightComboBox weightCombo_;
};
