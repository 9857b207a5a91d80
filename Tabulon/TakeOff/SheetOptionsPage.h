// What the option pages of the take-off's sheets share. A page keeps its settings in one section; a managed
// specification keeps them in its option text instead, "$"-separated fields that win over the stored settings while
// they are set, and the page then leaves the stored ones alone:
//
//     page.OwnsSettings = 0;
//     page.OptString = spec.GetOptions();
//     if (page.DoModal() == IDOK && page.BuildOptString()) spec.SetOptions(page.OptString);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Windows/Dialog.h"

class SettingsExchange;

namespace tabulon {

class CSheetOptionsPage : public CDialog {
public:
    // The stored settings, then the option text over them.
    virtual void LoadSettings();
    // Nothing while the settings belong to a managed specification.
    virtual void SaveSettings(bool alsoUserIni);
    // Fields that the text lacks keep their values, unless the page says otherwise.
    virtual void ParseOptString() = 0;
    // False, after telling the user, when a text holds the "$" that would shift the fields after it.
    bool BuildOptString();
    // Takes the values from the controls and stores them; false, the page staying open, when one is refused.
    bool Apply(bool alsoUserIni);

    std::wstring OptString;
    int OwnsSettings = 1;

protected:
    // Binds "Сохранить по умолчанию" and "Еще настройки", which opens the shared settings page.
    CSheetOptionsPage(TemplateRef dialogTemplate, std::wstring_view section, int saveDefaultId, int moreSettingsId,
                      CWnd* parent);

    virtual void ExchangeSettings(const SettingsExchange& settings) = 0;
    // The fields of the option text, in their order.
    virtual std::vector<std::wstring> OptionFields() = 0;

    // Stores for the drawing alone.
    void OnOK() override;

private:
    std::wstring section_;
};

}  // namespace tabulon
