// The attribute chooser. Each module that uses it has a template of its own: a list box and OK.
#pragma once

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/Dialog.h"

class CDialogList : public CDialog {
public:
    CDialogList(TemplateRef dialogTemplate, int listId, CWnd* parent = nullptr);

    struct Entry {
        std::wstring name;
        GcDbObjectId id;
    };
    std::vector<Entry> entries;
    // Its name is selected when the dialog opens; after IDOK it is the user's choice.
    Entry chosen;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int listId_;
};
