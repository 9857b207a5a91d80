// Asks for one line of text, which may be empty.
#pragma once

#include "Platform/Windows/Dialog.h"

namespace calculator {

class CDialogItem : public CDialog {
public:
    CDialogItem(std::wstring label, std::wstring value);

    std::wstring m_value;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    std::wstring m_label;
};

}  // namespace calculator
