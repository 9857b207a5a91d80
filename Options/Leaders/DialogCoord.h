// The settings of the coordinate leader. The command shows them only when the user asks.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"

namespace options {

class CDialogCoord : public CDialogOtmPlan {
public:
    CDialogCoord();

    // With the annotation style, since a leader may be drawn without the dialog ever being confirmed.
    void LoadSettings() override;

    bool xOnTop = false;
    std::wstring prefixX;
    std::wstring prefixY;
    int decimals = 0;
    bool round = false;  // otherwise the digits are cut off
    bool asMText = false;
    bool withMask = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
};

}  // namespace options
