#include "Mopc/Tools/Keys.h"

#include "Mopc/Core/UserSetting.h"
#include "Mopc/Tools/DialogKeys.h"
#include "Platform/Os/Text.h"

namespace mopc {
namespace {

constexpr std::wstring_view kCommandsKey = L"KeysC";
constexpr UserSetting kKeysN{kGeneralSection, L"KeysN"};
constexpr UserSetting kKeysF1{kGeneralSection, L"KeysF1"};

std::wstring excludedCommands;

void KeepExcludedCommands(std::wstring_view list) {
    excludedCommands = L" " + ToUpper(list) + L" ";
}

}  // namespace

void LoadExcludedCommands() {
    KeepExcludedCommands(CDrawEntity::ReadSettingsFile(kGeneralSection, kCommandsKey, L"ALL"));
}

void keys_qn() {
    CDialogKeys dialog;
    // The list as the module keeps it, which may differ in case from what the file holds.
    dialog.text = Trim(excludedCommands);
    dialog.checkCaption = L"Точка на NumPad в русской раскладке";
    dialog.checked = kKeysN.Get();
    dialog.noF1 = kKeysF1.Get();
    if (dialog.DoModal() != IDOK) return;
    const std::wstring list = Trim(dialog.text);
    CDrawEntity::WriteUserIni(kGeneralSection, kCommandsKey, list);
    KeepExcludedCommands(list);
    kKeysN.Set(dialog.checked);
    kKeysF1.Set(dialog.noF1);
}

}  // namespace mopc
