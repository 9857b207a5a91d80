// Adds up the lengths of entities, or of a path of picked points.
#pragma once

#include "Calculator/Counting/CalculatorPage.h"

namespace calculator {

class CDialogCalcLength : public CCalculatorPage {
public:
    CDialogCalcLength();

    Input GetInput() const override;
    bool CheckData() const override;
    void ExchangeSettings(const SettingsExchange& settings) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void Count(const SelectionSet& selection) override;
    void AddPageFilter(ValueList& filter) const override;
    bool Gather() override;

private:
    // In the order in which the drawing stores them.
    enum Option { kLines, kPolylines, kArcs, kCircles, kSplines, kByPoints, kMlines, kOptionCount };

    bool MeasurePath();
    void EnableControls();
    // The ticked kinds, as a filter names them: "LINE,ARC".
    std::wstring TickedTypes() const;

    std::array<bool, kOptionCount> m_options{};
    double m_allowance = 0;  // added to each element
};

}  // namespace calculator
