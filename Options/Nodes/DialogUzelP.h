// The settings of the node leader. The base's text is the node number.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"

namespace options {

class CDialogUzelP : public CDialogOtmPlan {
public:
    CDialogUzelP();

    std::wstring sheet;
    bool inSection = false;  // a stroke across the node in place of an outline around it
    double strokeWidth = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;

private:
    void OnSectionClicked();
};

}  // namespace options
