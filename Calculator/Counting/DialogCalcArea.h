// Measures an area, or the length of the bars laid over it at a pitch.
#pragma once

#include "Calculator/Counting/CalculatorPage.h"

namespace calculator {

class CDialogCalcArea : public CCalculatorPage {
public:
    CDialogCalcArea();

    Input GetInput() const override { return Input::kOwnPrompts; }
    bool CheckData() const override;
    void ExchangeSettings(const SettingsExchange& settings) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void Count(const SelectionSet& selection) override;
    bool Gather() override;

private:
    enum Mode { kInnerPoint, kDrawnContour, kContourObjects, kObjectsWithArea };

    // Has the host make a hatch or a polyline of the contour; false when the user gave up.
    bool MakeContour();
    void EnableControls();

    int m_mode = 0;
    bool m_byPitch = false;
    double m_pitch = 0;
    SelectionSet m_selected;  // by the user
};

}  // namespace calculator
