// Lets the user choose layers of a drawing.
#pragma once

#include "Platform/Windows/Dialog.h"

class CListBox;
class GcDbDatabase;

namespace mopc {

std::vector<std::wstring> SelectedNames(const CListBox& list);

class CDialogLImport : public CDialog {
public:
    explicit CDialogLImport(CWnd* parent = nullptr);

    std::wstring caption;
    std::wstring preselected;          // the beginning of a name
    GcDbDatabase* database = nullptr;  // null: the working one
    std::vector<std::wstring> chosen;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

}  // namespace mopc
