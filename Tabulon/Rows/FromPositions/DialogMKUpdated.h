// "Обновляемость спецификаций": whether MKUPD_QN makes the picked rows and marks updatable or takes that away. The
// choice is kept for the next run, in other drawings too.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace tabulon {

class CDialogMKUpdated : public CDialog {
public:
    static constexpr int kTemplateId = 299;
    enum Mode { kMakeUpdatable = 0, kMakeNotUpdatable = 1 };

    explicit CDialogMKUpdated(CWnd* parent = nullptr);

    int mode = kMakeUpdatable;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void ExchangeSettings(const SettingsExchange& settings);
};

}  // namespace tabulon
