// "Вставка из буфера": whether pasted rows are new ones or change the drawn rows they match, and what happens to their
// quantities.
#pragma once

#include "Platform/Windows/Dialog.h"

namespace tabulon {

class CDialogPaste : public CDialog {
public:
    static constexpr int kTemplateId = 276;
    enum Result { kChange = 321, kNew = 390 };

    explicit CDialogPaste(CWnd* parent = nullptr);

    double multiplier = 1;  // of the pasted quantities

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    // Rows can be new only while their quantities are taken as they stand.
    void EnableNew();
    void Finish(int result);
};

}  // namespace tabulon
