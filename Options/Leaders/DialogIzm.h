// The settings of the revision leader. The base's text is the number of the change, or its date.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"

namespace options {

class CDialogIzm : public CDialogOtmPlan {
public:
    CDialogIzm();

    std::wstring addition;  // on the shelf, before the frame
    bool drawCloud = false;
    bool useDate = false;  // a date has no frame
    bool lockOrientation = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;

private:
    void OnCurrentDate();

    bool asBlock_ = false;  // only kept in the settings
};

}  // namespace options
