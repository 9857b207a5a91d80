// What the module keeps for each open drawing. Its owners fill each part on first use.
#pragma once

#include <map>
#include <string>

namespace tabulon {

struct CDocData {
    // The element colour table: the key of the element that a colour or a linetype stands for.
    std::map<int, std::wstring> elementKeyByColor;
    std::map<std::wstring, std::wstring> elementKeyByColorText;
    bool useColors = false;
};

// Of the current drawing.
CDocData& DocData();

// The manager also follows the switches between drawings: it applies the scale of the drawing that becomes active, and
// closes the windows that belong to the previous one.
void StartDocDataManager();
void StopDocDataManager();

}  // namespace tabulon
