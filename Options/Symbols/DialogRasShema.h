// Chooses a symbol of a design scheme, and its sizes on paper.
#pragma once

#include "Shared/Controls/DialogQuorin.h"

namespace options {

class CDialogRasShema : public CDialogQuorin {
public:
    enum Kind { kPointLoad, kDistributedLoad, kFixedHinge, kMovableHinge, kClamp };

    CDialogRasShema();

    int kind = kPointLoad;
    bool asBlock = false;

    double arrowSpacing = 0;  // these three of a distributed load
    double rowArrowLength = 0;
    double rowHeadLength = 0;
    double arrowLength = 0;  // these two of a point load
    double headLength = 0;
    double headWidth = 0;
    double hingeRadius = 0;
    double supportHeight = 0;
    double wallHalfLength = 0;
    double wallWidth = 0;
    double hatchSize = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;
    bool CheckData() override;

private:
    double scale_ = 1;
};

}  // namespace options
