// Counts block references, by name or by the value of a position attribute.
#pragma once

#include "Calculator/Common/Picking.h"
#include "Calculator/Counting/CalculatorPage.h"

namespace calculator {

// The inherited Gather drives the count: it selects with the filter from AddPageFilter and passes
// the set to Count.
class CDialogCalcBlock : public CCalculatorPage {
public:
    CDialogCalcBlock();

    bool CheckData() const override;
    void ExchangeSettings(const SettingsExchange& settings) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void Count(const SelectionSet& selection) override;
    // Lets through block references alone, so Count can ask each object for its block name.
    void AddPageFilter(ValueList& filter) const override { filter.emplace_back(kDxfStart, L"INSERT"); }

private:
    // Follows the order of the radio buttons; the number is stored in the drawing.
    enum Mode { kAllBlocks, kNamedBlock, kByPosition };

    void EnableControls();

    int m_mode = 0;
    bool m_sumQuantity = false;
    std::wstring m_blockName;
    std::wstring m_positionAttribute;
    std::wstring m_quantityAttribute;
    BlockCombos m_blocks;
};

}  // namespace calculator
