// "Настройки автообновления": before which commands the specifications and the field texts are refreshed by
// themselves. UV and UF always refresh.
#pragma once

#include "Platform/Os/ThisModule.h"
#include "Shared/Controls/DialogQuorin.h"

namespace tabulon {

class CDialogOptUpdate : public CDialogQuorin {
public:
    static constexpr int kTemplateId = 10006;

    explicit CDialogOptUpdate(CWnd* parent = nullptr);

    int flags = 0;  // the bits of CDrawEntity::GetFieldUpdateFlags

protected:
    void ExchangeSettings(const SettingsExchange& settings) override;
    void DoDataExchange(CDataExchange& dx) override;
};

}  // namespace tabulon

// The command, and the export through which the product's options open the dialog.
MODULE_EXPORT void uopt_qn();
