// The page "Опции" of the position dialog: how marks are drawn and kept.
#pragma once

#include "Platform/Editor/KeyboardLayout.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace tabulon {

class CDialogPosOpt : public CDialog {
public:
    static constexpr int kTemplateId = 320;

    explicit CDialogPosOpt(CWnd* parent = nullptr);
    ~CDialogPosOpt() override;

    void ExchangeSettings(const SettingsExchange& settings);

    double lengthTolerance = 0;  // of the search for similar elements
    double tickSize = 3;
    double tickWeight = 0;
    int russianKeys = 0;
    int rotateLeader = 1;  // the shelf turns over when a mark is moved
    int leaderEntity = 0;  // leaders are drawn as leader entities
    int lockAttributes = 1;
    HKL savedLayout = 0;  // active before the page switched to the Russian layout

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};

}  // namespace tabulon
