#include "Mopc/Tools/Keys.h"

#include "Mopc/Core/UserSetting.h"
#include "Mopc/Tools/DialogKeys.h"
#include "Platform/Os/Text.h"

namespace mopc {
namespace {

constexpr std::wstring_view kCommandsKey = L"KeysC";
constexpr UserSetting kKeysN{kGeneralSection, L"KeysN"};
constexpr UserSetting kKeysF1{kGeneralSection, L"KeysF1"};

}  // namespace

void keys_qn() {
    CDialogKeys dialog;
    dialog.text = Trim(CDrawEntity::ReadSettingsFile(kGeneralSection, kCommandsKey, L"ALL"));
    dialog.checkCaption = L"Точка на NumPad в русской раскладке";
    dialog.checked = kKeysN.Get();
    dialog.noF1 = kKeysF1.Get();
    if (dialog.DoModal() != IDOK) return;
    CDrawEntity::WriteUserIni(kGeneralSection, kCommandsKey, Trim(dialog.text));
    kKeysN.Set(dialog.checked);
    kKeysF1.Set(dialog.noF1);
}

}  // namespace mopc
