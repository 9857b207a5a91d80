// The page "Общие" of the product's options: switches that are read at the next start, and the way to the settings of
// two other modules.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace options {

class CDialog5OptMain : public CDialog {
public:
    static const DialogTemplate kTemplate;

    CDialog5OptMain();

    // Only the specialization belongs to the drawing; the switches always go to the user's file.
    void ExchangeSettings(const SettingsExchange& settings);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    bool showDocBar_ = false;
    bool showProperties_ = false;
    bool editOnCtrlDoubleClick_ = false;
    bool resultAsField_ = true;
    int specializationIndex_ = 0;
};

}  // namespace options
