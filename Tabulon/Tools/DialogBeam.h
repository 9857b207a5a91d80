// Lintels. For now a lintel is only the choice of the block references it is to be made of; the dialog that will edit
// its mark and its elements is built with the command but not yet shown.
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/Dialog.h"

namespace tabulon {

class CDialogBeam : public CDialog {
public:
    explicit CDialogBeam(CWnd* parent = nullptr);

    std::wstring mark;

    // Lets the user select block references; empty when nothing was selected.
    GcDbObjectIdArray BeamSelectInserts();

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

void bcreate_qn();

}  // namespace tabulon
