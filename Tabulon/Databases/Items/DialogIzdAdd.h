// Asks how an item file joins the list of the item page: by a path relative to the drawing or as chosen, and for this
// drawing only or for every drawing of the user.
#pragma once

#include <string>

#include "Platform/Windows/Dialog.h"

namespace tabulon {

class CDialogIzdAdd : public CDialog {
public:
    explicit CDialogIzdAdd(CWnd* parent = nullptr);

    std::wstring path;  // the chosen file, set before the dialog is shown
    bool onlyThisDrawing = true;
    bool relative = false;  // offered only when the path has a form relative to the drawing

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};

}  // namespace tabulon
