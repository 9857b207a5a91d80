// The kind and the sizes of weld and ground marks.
#pragma once

#include "Options/Welds/WeldPattern.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Controls/DialogQuorin.h"

namespace options {

// The drop mark lies on this layer too.
inline constexpr std::wstring_view kWeldLayerKey = L"Svarka_Layer";

class CDialogSvarka : public CDialogQuorin {
public:
    CDialogSvarka();

    WeldSettings weld;
    bool asBlock = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;

private:
    CCoolButton kindButtons_[kGroundGroups - kFactoryFillet + 1];
    double scale_ = 1;
};

}  // namespace options
