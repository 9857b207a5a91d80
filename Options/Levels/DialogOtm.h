// The settings of the level mark.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {

class CDialogOtm : public CDialogOtmPlan {
public:
    CDialogOtm();

    // Stores the base in the drawing, for the marks that are placed later.
    void SaveBaseState();

    LevelSign Sign() const { return noPlusSign ? kWithoutPlus : kWithPlus; }

    bool fromBase = false;
    bool noPlusSign = false;
    int decimals = 3;
    std::wstring lowerText;

    // On paper, as the picture in the dialog shows them.
    double sizeA = 0;
    double sizeB = 0;
    double sizeC = 0;
    double sizeD = 0;
    double sizeE = 0;
    double arrowWidth = 0;

    // The base of plain marks is a height in the UCS with a value; that of block marks is another mark.
    std::wstring baseText;
    double baseY = 0;
    GcDbObjectId baseMarkId;
    std::wstring baseTextDyn;
    double baseYDyn = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;
    bool CheckData() override;

private:
    void ExchangeBase(const SettingsExchange& settings);
    void OnFromBaseClicked();
};

}  // namespace options
