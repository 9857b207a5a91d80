// Norm control: shows a list of documents in force and checks the drawing's citations against it.
#pragma once

#include "Mopc/Norms/Citations.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace mopc {

class CDialogNorma : public CDialog {
public:
    CDialogNorma();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    // Runs the check.
    void OnOK() override;

private:
    int ReadNumber(std::wstring_view key, int usual) const;
    // Without the empty ones.
    Words ReadFields(std::wstring_view key, std::wstring_view usual = {}) const;
    std::wstring ChosenList() const;

    void OnListChosen();
    void AddDocument(POSITION group, const Words& fields);
    void OnDocumentChosen(XFList_Notify& change);

    std::wstring folder_;
    std::wstring configFile_;
    wchar_t separator_ = L'\\';
    int nameColumn_ = 0;
    CFListCtrl tree_;
    DocumentTable documents_;
};

}  // namespace mopc
