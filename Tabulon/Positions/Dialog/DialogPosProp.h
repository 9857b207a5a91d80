// The page "Свойства" of the position dialog: colour and lineweight of position leaders and texts, each either the
// drawing's current one (kKeepCurrent) or another.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/PenControls.h"
#include "Shared/Foundation/Conventions.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace tabulon {

class CDialogPosProp : public CDialog {
public:
    static constexpr int kTemplateId = 317;

    explicit CDialogPosProp(CWnd* parent = nullptr);

    void ExchangeSettings(const SettingsExchange& settings);
    // Stores the choice, then gives it to every leader and every text of the drawing's marks.
    void ApplyToAll();

    // Colour indexes and lineweights; kKeepCurrent for the current one.
    int lineColour = kKeepCurrent;
    int textColour = kKeepCurrent;
    int lineWeight = kKeepCurrent;
    int textWeight = kKeepCurrent;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    PenControls linePen_{kThinLines};
    PenControls textPen_{kTexts};
};

}  // namespace tabulon
