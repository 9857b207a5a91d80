// Asks for up to three short texts. Set the members, run it modally and read the values back.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Tabulon/Databases/ParametricElement.h"

namespace tabulon {

class CDialogDimension : public CDialog {
public:
    explicit CDialogDimension(CWnd* parent = nullptr);

    std::wstring caption;  // used when it is not empty
    ElementValues values{L"0", L"0", L"0"};
    std::wstring labels;  // separated by "|"; only rows with a label are shown
    int extraWidth = 0;   // pixels

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void ApplyExtraWidth(int width);
};

}  // namespace tabulon
