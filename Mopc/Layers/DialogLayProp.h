// The properties that the layer of an object kind gets when it has to be created, and their dialog.
#pragma once

#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Shared/Controls/DialogQuorin.h"

namespace mopc {

struct NewLayerProperties {
    static constexpr int kUsualColor = 7;
    static constexpr int kUsualLineWeight = 25;

    void Exchange(const SettingsExchange& settings, const std::wstring& kindWord);

    int color = kUsualColor;
    int lineWeight = kUsualLineWeight;
    std::wstring linetype;
};

class CDialogLayProp : public CDialogQuorin {
public:
    CDialogLayProp(std::wstring kindWord, CWnd* parent);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;

private:
    std::wstring kindWord_;
    NewLayerProperties properties_;
    CGcUiColorComboBox colors_;
    CGcUiLineWeightComboBox lineWeights_;
};

}  // namespace mopc
