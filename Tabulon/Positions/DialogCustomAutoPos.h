// The settings of automatic position numbers. The position page and the specification list each keep one as their
// record of the settings; run modally it edits them for the drawing, or, with "Сохранить по умолчанию", for others too.
#pragma once

#include "Shared/Controls/DialogQuorin.h"
#include "Tabulon/Positions/AutoPosSettings.h"

namespace tabulon {

class CDialogCustomAutoPos : public CDialogQuorin {
public:
    explicit CDialogCustomAutoPos(CWnd* parent = nullptr);

    AutoPosSettings settings;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& exchange) override;

private:
    void OnSaveAsDefault();
};

}  // namespace tabulon
