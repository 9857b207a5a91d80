// The dialog that gives the kinds of objects their layers in the current drawing.
#pragma once

#include "Mopc/Layers/DocData.h"
#include "Shared/Controls/DialogQuorin.h"

namespace mopc {

class CDialogObjects : public CDialogQuorin {
public:
    explicit CDialogObjects(CDocData& data);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override { data_.ExchangeObjectLayers(settings); }
    bool OnInitDialog() override;

private:
    void OnConfigureKind(int kind);

    CDocData& data_;
};

// Shows the dialog. The options page of the main module calls it too.
extern "C" __attribute__((visibility("default"))) void sel_qn();

}  // namespace mopc
