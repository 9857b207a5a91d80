// "Выделение позиций": which marks of a construction or group are to be selected.
#pragma once

#include "Platform/Windows/Dialog.h"

namespace tabulon {

class CDialogSelPos : public CDialog {
public:
    static constexpr int kTemplateId = 10012;
    enum Choice { kAll = 0, kWithoutQuantity = 1, kWithQuantity = 2 };

    explicit CDialogSelPos(CWnd* parent = nullptr);

    int choice = kAll;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

}  // namespace tabulon
