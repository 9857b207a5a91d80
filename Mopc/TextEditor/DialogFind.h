// Finds and replaces in an edit. The dialog is modeless, and keeps its texts when it is hidden.
#pragma once

#include "Mopc/TextEditor/TextTools.h"
#include "Platform/Windows/Dialog.h"

class CEdit;

namespace mopc {

class CDialogFind : public CDialog {
public:
    explicit CDialogFind(CEdit& edit);

    void Show(bool withReplacing);
    void FindNext();

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // With `fromSelection` the selected text itself can be the hit.
    bool SelectHit(bool fromSelection);
    void Replace(bool all);

    CEdit& edit_;
    Search search_;
};

}  // namespace mopc
