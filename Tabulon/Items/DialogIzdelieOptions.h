// The drawing settings of reinforced-concrete items: the pens of the bars and of the dimensions, the dimension style,
// the offsets of the dimension rows and of the mark, and how far the bars are drawn beyond each other. The item dialog
// embeds it; the items read its fields.
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"
#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Foundation/Conventions.h"

class SettingsExchange;

namespace tabulon {

// The six lengths on paper by which the bars of the drawing run beyond each other, and at which the additional bars
// stand. The item keeps them in its block, so that it is drawn again as it was.
struct ItemOutlets {
    double top = 3;
    double bottom = 3;
    double left = 3;
    double right = 3;
    double horizontalBar = 10;  // the additional horizontal bar above the bottom one
    double verticalBar = 10;    // the additional vertical bar beside the one it is measured from

    // From the settings of the drawing.
    static ItemOutlets FromSettings();
    void ExchangeSettings(const SettingsExchange& settings);
};

class CDialogIzdelieOptions : public CDialog {
public:
    static constexpr int kTemplateId = 266;
    enum Control {
        kLineColorCurrent = 203,
        kLineColor = 205,
        kLineWeightCurrent = 224,
        kLineWeight = 226,
        kDimStyle = 245,
        kSaveDefault = 308,
        kCurrentDimStyle = 311,
        kScaleDims = 312,
        kDimColorCurrent = 346,
        kDimColor = 348,
        kDimWeightCurrent = 349,
        kDimWeight = 351,
        kFirstHorzOffset = 352,
        kSecondOffset = 353,
        kPosSettings = 354,
        kFirstVertOffset = 355,
        kMarkOffset = 356,
        kSpecSettings = 357,
        kMarkHeight = 358,
        kTopOutlet = 359,
        kBottomOutlet = 360,
        kLeftOutlet = 361,
        kRightOutlet = 362,
        kVerticalBarOffset = 363,
        kHorizontalBarOffset = 364,
    };

    explicit CDialogIzdelieOptions(CWnd* parent = nullptr);

    void ExchangeSettings(const SettingsExchange& settings);

    // kKeepCurrent: the current colour or lineweight.
    int lineColor = kKeepCurrent;
    int dimColor = kKeepCurrent;
    int lineWeight = kKeepCurrent;
    int dimWeight = kKeepCurrent;
    double firstVertOffset = 15;
    double firstHorzOffset = 15;
    double secondOffset = 7;
    double markOffset = 10;
    double markHeight = 4;
    ItemOutlets outlets;
    bool outletsGiven = false;  // an edited item has handed its own; the settings do not replace them
    bool currentDimStyle = true;
    bool scaleDims = false;
    std::wstring dimStyleName;
    GcDbObjectId dimStyleId;
    bool editsExistingItem = false;  // the offsets that placed the item are then fixed

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ExchangeDimStyle(const SettingsExchange& settings);
    void OnCurrentStyle();

    CGcUiColorComboBox lineColorCombo_, dimColorCombo_;
    CGcUiLineWeightComboBox lineWeightCombo_, dimWeightCombo_;
};

}  // namespace tabulon
