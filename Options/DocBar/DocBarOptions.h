// The dialog for the settings of the document bar and of versions. OK writes them to the user's file.
#pragma once

#include "Options/DocBar/DocBarSettings.h"
#include "Platform/Windows/Dialog.h"

namespace options {

class CDocBarOptions : public CDialog {
public:
    CDocBarOptions();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void EnableControls();
    void OnBrowse();

    DocBarSettings settings_ = StoredDocBarSettings();
};

}  // namespace options
