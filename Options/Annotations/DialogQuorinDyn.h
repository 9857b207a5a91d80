// A settings dialog that may offer to insert its symbol as a dynamic block.
#pragma once

#include "Shared/Controls/DialogQuorin.h"

namespace options {

class CDialogQuorinDyn : public CDialogQuorin {
public:
    // The check box and the list of blocks.
    static ui::Element DynBlockRow();

    bool useDynBlock = false;
    std::wstring dynBlockName;

protected:
    // The block files whose names begin with the prefix are offered; without a prefix there is no such choice.
    explicit CDialogQuorinDyn(TemplateRef dialogTemplate, std::wstring blockFilePrefix = {});

    bool HasDynBlockChoice() const { return !blockFilePrefix.empty(); }

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool EndOk() override;

private:
    std::wstring blockFilePrefix;
};

}  // namespace options
