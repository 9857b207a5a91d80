// The one-line list with two check boxes that KEYS_QN shows for the excluded commands.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Windows/Dialog.h"

namespace mopc {

class CDialogKeys : public CDialog {
public:
    // As the title, disables the edit and leaves the caption as it is.
    static constexpr std::wstring_view kDisableEdit = L"EDITDISABLE";

    CDialogKeys();

    std::wstring text;
    std::wstring checkCaption;  // of the first check box, which stays hidden without one
    std::wstring title;         // replaces the caption unless empty or kDisableEdit
    int checked = 0;
    int noF1 = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};

}  // namespace mopc
