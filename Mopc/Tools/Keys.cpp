#include "Mopc/Tools/Keys.h"

#include "Mopc/Core/UserSetting.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"

namespace mopc {
namespace {

using namespace ui;

enum Control { kCommands = 208, kNumPadPoint = 221, kNoF1 = 222 };

constexpr std::wstring_view kCommandsKey = L"KeysC";
constexpr UserSetting kKeysN{kGeneralSection, L"KeysN"};
constexpr UserSetting kKeysF1{kGeneralSection, L"KeysF1"};

const DialogTemplate kTemplate{
    202, L"Исключённые комманды",
    Column{Edit(kCommands).Width(320).Tip(L"Команды через пробел, при которых раскладка не переключается; ALL - все"),
           Check(kNumPadPoint, L"Точка на NumPad в русской раскладке"), Check(kNoF1, L"Отключить клавишу F1"),
           Row{Stretch(), DefaultButton(IDOK, L"ОК")}}};

class CDialogKeys : public CDialog {
public:
    CDialogKeys() : CDialog(kTemplate) {}

    std::wstring commands = CDrawEntity::ReadSettingsFile(kGeneralSection, kCommandsKey, L"ALL");
    int numPadPoint = kKeysN.Get();
    int noF1 = kKeysF1.Get();

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, kCommands, commands);
        DDX_Check(dx, kNumPadPoint, numPadPoint);
        DDX_Check(dx, kNoF1, noF1);
    }
};

}  // namespace

void keys_qn() {
    CDialogKeys dialog;
    if (dialog.DoModal() != IDOK) return;
    CDrawEntity::WriteUserIni(kGeneralSection, kCommandsKey, Trim(dialog.commands));
    kKeysN.Set(dialog.numPadPoint);
    kKeysF1.Set(dialog.noF1);
}

}  // namespace mopc
