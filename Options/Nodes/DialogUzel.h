// The settings of the node mark. The base's text and height are those of a node number that stands alone.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"

namespace options {

class CDialogUzel : public CDialogOtmPlan {
public:
    CDialogUzel();

    std::wstring sheet;
    double radius = 0;
    double splitTextHeight = 0;  // of both numbers, when there is a sheet number

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;
    bool CheckData() override;
};

}  // namespace options
