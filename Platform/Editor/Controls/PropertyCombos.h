// The host's drop-down lists of colours and lineweights. Each fills itself when it takes over a DropList of a template,
// and every item carries its value as the item data.
#pragma once

#include "Platform/Windows/Controls/ComboBox.h"

// A list whose items each carry a value, their cargo, and which adds the values it is asked to show.
class CGcUiMRUComboBox : public CComboBox {
public:
    int FindItemByCargo(int cargo) const { return FindItemData(cargo); }  // -1 when none has it
    // The index of the new item. The lists of colours and lineweights show a value by its own name, whatever the text.
    virtual int AddItemToList(std::wstring_view text, int cargo) { return InsertString(-1, text, cargo); }
};

class CGcUiColorComboBox : public CGcUiMRUComboBox {
public:
    // ByLayer while nothing is selected.
    int GetCurrentItemColorIndex() const;
    // Adds the colour to the list if need be; a number that is no colour selects ByLayer.
    void SelectColor(int colorIndex);
    // Before "Выбор цвета...", with its swatch; a number that is no colour adds nothing and gives ByLayer's item.
    int AddItemToList(std::wstring_view text, int colorIndex) override;

    // The last item opens the colour dialog.
    void UserSelect(int index) override;

protected:
    void PreSubclassWindow() override;
};

class CGcUiLineWeightComboBox : public CGcUiMRUComboBox {
public:
    int GetCurrentItemLineWeight() const;
    void SelectLineWeight(int lineWeight);
    int AddItemToList(std::wstring_view text, int lineWeight) override;

protected:
    void PreSubclassWindow() override;
};

// "ПоСлою", "Красный", "Цвет 30"; "0.25 мм".
std::wstring ColorName(int colorIndex);
std::wstring LineWeightName(int lineWeight);
// The linetypes ByLayer and ByBlock are shown as "ПоСлою" and "ПоБлоку", as colours and weights are; the table keeps
// its own names, which LinetypeOfName gives back.
std::wstring LinetypeName(std::wstring_view name);
std::wstring LinetypeOfName(std::wstring_view shown);
