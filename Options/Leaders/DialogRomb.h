// The settings of the facade leader, which ends in a rhombus.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"

namespace options {

class CDialogRomb : public CDialogOtmPlan {
public:
    CDialogRomb();

    double rhombusWidth = 0;
    double rhombusHeight = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
};

}  // namespace options
