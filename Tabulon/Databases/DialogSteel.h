// "Сталь": picks a grade from the steel base.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Tabulon/Databases/SteelBase.h"

namespace tabulon {

class CDialogSteel : public CDialog {
public:
    explicit CDialogSteel(CWnd* parent = nullptr);

    // The grade followed by its group, unless that begins with "$".
    std::wstring SteelText() const;

    std::wstring folder;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelChangeGroup();

    std::vector<SteelGroup> groups_;
    std::wstring group_;
    std::wstring steel_;
};

}  // namespace tabulon
