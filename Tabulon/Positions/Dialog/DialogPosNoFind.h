// "Лишние позиции спецификации": rows of a specification for which no mark was found. The caller fills `texts`, runs
// the dialog, and selects the rows (kSelect) or sets their quantities to zero (kZero); anything else changes nothing.
#pragma once

#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"

namespace tabulon {

class CDialogPosNoFind : public CDialog {
public:
    static constexpr int kTemplateId = 302;
    enum Result { kSelect = 435, kZero = 436 };

    explicit CDialogPosNoFind(CWnd* parent = nullptr);

    std::vector<std::wstring> texts;

protected:
    bool OnInitDialog() override;
};

}  // namespace tabulon
