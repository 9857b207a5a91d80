// Asked before rows are taken from the drawing into the take-off: what the user will pick and what happens to a record
// that is there already. Each drawing remembers its own answers.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace tabulon {

class CDialogTSMFromDwg : public CDialog {
public:
    enum Control {
        kRowBlocks = 407,
        kPositions = 408,
        kAddCounts = 409,
        kReplaceCounts = 410,
        kNewRecord = 411,
        kTakeMass = 223,
        kByPosition = 216,
    };
    enum Source { kFromRowBlocks = 0, kFromPositions = 1 };
    enum AddMode { kAddQuantities = 0, kReplaceQuantities = 1, kAlwaysNew = 2 };

    explicit CDialogTSMFromDwg(CWnd* parent = nullptr);

    int m_nSource = kFromRowBlocks;
    int m_nAddMode = kAddQuantities;
    int m_bTakeMass = 1;
    int m_bByPosition = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ExchangeSettings(const SettingsExchange& settings);
    void UpdateControls();
};

}  // namespace tabulon
