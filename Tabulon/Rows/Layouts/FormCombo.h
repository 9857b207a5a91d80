// The form combo: the layouts, then the fixed forms. An entry's data is the number of a fixed form or 0; the form
// number of a layout is its index.
#pragma once

class CComboBox;

namespace tabulon {

class ColumnLayouts;

// The module was not started for cables (specialization 2).
bool IsNotCableMode();

// Loads the layouts and adds their names and the fixed forms; the combo is not emptied. In cable mode only the first
// layout and the cable log.
void FillSpecFormCombo(CComboBox& combo, ColumnLayouts& layouts);
// 0 when nothing is selected.
int ComboGetSelData(const CComboBox& combo);
// The entry of that data, else the entry at that index. Returns the index, or -1.
int SelectComboByData(int form, CComboBox& combo);

}  // namespace tabulon
