// Counts equal texts, or adds up, averages or multiplies the numbers written in them.
#pragma once

#include "Calculator/Counting/CalculatorPage.h"

namespace calculator {

class CDialogCalcText : public CCalculatorPage {
public:
    CDialogCalcText();

    Input GetInput() const override;
    bool CheckData() const override;
    void ExchangeSettings(const SettingsExchange& settings) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void Count(const SelectionSet& selection) override;
    void AddPageFilter(ValueList& filter) const override;
    SelectionSet Select(const ValueList& filter) override;
    bool Gather() override;

private:
    enum Mode { kOccurrences, kSum, kAverage, kProducts };
    enum Type { kTexts, kDimensions, kTypeCount };

    void CountSum(const SelectionSet& selection);
    void CountProducts(const SelectionSet& rightOperand);
    void EnableControls();
    // The ticked kinds, as a filter names them: "*TEXT,*DIMENSION".
    std::wstring TickedTypes() const;

    int m_mode = 0;
    std::array<bool, kTypeCount> m_types{};
    SelectionSet m_leftOperand;
    bool m_operandsDiffer = false;
};

}  // namespace calculator
