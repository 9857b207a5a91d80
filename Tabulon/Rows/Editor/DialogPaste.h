// "Вставка из буфера": whether pasted rows are new ones or change the drawn rows they match, and what happens to their
// quantities.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace tabulon {

class CDialogPaste : public CDialog {
public:
    static constexpr int kTemplateId = 276;
    enum Result { kChange = 321, kNew = 390 };

    explicit CDialogPaste(CWnd* parent = nullptr);

    bool kolOnly = false;   // changed rows take only the quantity
    bool sumKol = false;    // the pasted quantity is added to the row's own
    double multiplier = 1;  // of the pasted quantities

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    // Only the drawing keeps them: another drawing asks afresh.
    void ExchangeSettings(const SettingsExchange& settings);
    // Rows can be new only while their quantities are taken as they stand.
    void EnableNew();
    void Finish(int result);
};

}  // namespace tabulon
