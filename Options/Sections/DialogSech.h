// The settings of the section mark.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"
#include "Options/Sections/SectionGeometry.h"

namespace options {

class CDialogSech : public CDialogOtmPlan {
public:
    CDialogSech();

    SectionSizes sizes;
    bool rotateNumber = false;
    bool placeName = false;  // the name of the section is placed after the mark

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;
    bool CheckData() override;
};

}  // namespace options
