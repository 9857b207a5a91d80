/*
 * Fills the form combo and turns its selection into a form number and back. Layout names go in
 * before the fixed forms, and into an empty combo, because a layout is known only by its index.
 */
#include "Tabulon/Rows/Layouts/FormCombo.h"

#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"

namespace tabulon {

bool IsNotCableMode() {
    return gSpecialization != 2;
}

void FillSpecFormCombo(CComboBox& combo, ColumnLayouts& layouts) {
    layouts.Load(ColumnLayouts::DefaultFilePath());
    const bool cables = !IsNotCableMode();
    for (size_t index = 0; index < layouts.BuiltInNames().size(); ++index) {
        if (index == 0 || !cables) combo.AddString(layouts.BuiltInNames()[index], 0);
    }
    if (cables) {
        combo.AddString(kCableLogFormName, kCableLogForm);
        return;
    }
    for (const std::wstring& name : layouts.FileNames()) combo.AddString(name, 0);
    combo.AddString(kKmdFormName, kKmdForm);
    combo.AddString(kShippingFormName, kShippingForm);
}

int ComboGetSelData(const CComboBox& combo) {
    const int index = combo.GetCurSel();
    if (index < 0) return 0;
    const auto data = static_cast<int>(combo.GetItemData(index));
    // Data 0 marks a layout, so the index stands in for it.
    return data != 0 ? data : index;
}

int SelectComboByData(int form, CComboBox& combo) {
    int index = combo.FindItemData(form);
    // Form 2 matches no data when it is a layout, so entry 2 is taken if the combo has one.
    if (index < 0 && form >= 0 && form < combo.GetCount()) index = form;
    if (index < 0) return -1;
    combo.SetCurSel(index);
    return index;
}

}  // namespace tabulon
