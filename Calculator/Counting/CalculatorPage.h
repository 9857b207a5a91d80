// A page of the calculator: a small dialog that is also a counter. Its controls are remembered in the drawing alone:
// the constructor loads them, and the calculator stores them through the same exchange when it closes.
#pragma once

#include "Calculator/Counting/Calculator.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace calculator {

enum PageTemplate { kBlockPage = 201, kLengthPage = 262, kTextPage = 263, kAreaPage = 264 };

class CCalculatorPage : public CGcUiDialog, public CCalculator {
public:
    // What the calculator's closing buttons can do for the page as it is set now.
    enum class Input { kSelectionOrDrawing, kSelectionOnly, kOwnPrompts };

    CCalculatorPage(TemplateRef dialogTemplate, std::wstring modeKey)
        : CGcUiDialog(dialogTemplate), CCalculator(std::move(modeKey)) {}

    virtual Input GetInput() const { return Input::kSelectionOrDrawing; }
    // Tells the user what is wrong with the values last read.
    virtual bool CheckData() const = 0;
    virtual void ExchangeSettings(const SettingsExchange& settings) = 0;

    // Called when GetInput may answer differently.
    std::function<void()> onInputChanged = [] {};
};

}  // namespace calculator
