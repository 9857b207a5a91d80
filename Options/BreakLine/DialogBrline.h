// The settings of the break line. The command shows them only when the user asks.
#pragma once

#include "Options/BreakLine/BreakLineGeometry.h"
#include "Shared/Controls/DialogQuorin.h"

namespace options {

class CDialogBrline : public CDialogQuorin {
public:
    CDialogBrline();

    BreakSizes sizes;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;

private:
    double scaleFactor_ = 1;
};

}  // namespace options
