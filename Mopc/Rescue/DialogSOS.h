// The choice of the steps that repair and tidy the drawing and the host's settings.
#pragma once

#include "Mopc/Rescue/SosOptions.h"
#include "Platform/Windows/Dialog.h"

namespace mopc {

class CDialogSOS : public CDialog {
public:
    // Besides IDOK and IDCANCEL, the dialog ends with this.
    static constexpr int kFlatten = 253;

    CDialogSOS();

    SosOptions options = SosOptions::Load();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnOpenFolder();
    void OnInstall();

    bool makeCopies_ = options.copyDays > 0;
};

}  // namespace mopc
