/*
 * Loads the general options into a page, stores them again and opens the settings of two other
 * modules. OnInitDialog loads through ExchangeSettings before the controls are filled; the dialog
 * that holds the page calls the same function to save, after UpdateData has brought the controls
 * back into the members. The direction therefore depends on the SettingsExchange object alone, and
 * each key and default is written down once.
 */
#include "Options/Settings/Dialog5OptMain.h"

#include "Options/DocBar/DocBarSettings.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Modules.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Shared/Foundation/SystemUtil.h"

namespace options {
namespace {

enum ControlId {
    kIniPath = 201,
    kShowDocBar = 228,
    kLayers = 262,
    kFieldUpdates = 263,
    kSpecialization = 281,
    kShowProperties = 282,
    kCtrlDoubleClick = 283,
    kResultAsField = 284,
    kSpecializationLabel = 297,
};

constexpr std::wstring_view kSwitchSection = L"Settings";
constexpr std::wstring_view kShowPropertiesKey = L"CPShow";
constexpr std::wstring_view kCtrlDoubleClickKey = L"CPDbl";
constexpr std::wstring_view kResultAsFieldKey = L"CPField";

// Read through the store like any setting, but written into the user's file alone, whatever the button.
void ExchangeSwitch(const SettingsExchange& settings, std::wstring_view key, bool& on, bool usual) {
    // Any stored number other than 0 counts as on, while saving writes exactly 1 or 0. `usual`
    // matters only for loading, when the key is absent.
    if (settings.IsLoading()) {
        on = CDrawEntity::GetSettingInt(kSwitchSection, key, usual) != 0;
    } else {
        CDrawEntity::WriteUserIni(kSwitchSection, key, on ? L"1" : L"0");
    }
}

// Looks the function up by name at the moment of the click, so this page can be shown without
// either module. If the lookup fails, the user sees `failure`, which names a command to try
// instead.
void CallSibling(std::wstring_view moduleName, const char* functionName, std::wstring_view failure) {
    // Declared outside the condition so that it lives until after the call of the function found
    // through it.
    os::Module module;
    if (const auto function = SystemUtil::LoadModuleProc<void()>(moduleName, functionName, module)) {
        function();
    } else {
        MessageBox(failure, MB_ICONERROR);
    }
}

}  // namespace

using namespace ui;

const DialogTemplate CDialog5OptMain::kTemplate{
    243, L"Настройки",
    Column{Row{Label(L"Специализация").Id(kSpecializationLabel),
               DropList(kSpecialization).Items({L"Конструкции", L"Электрика"}).Width(160).Fixed()},
           Check(kShowDocBar, L"Показывать панель с закладками документов (потребуется перезапуск)"),
           Group{L"Расчет по свойствам объектов (потребуется перезапуск)",
                 Check(kShowProperties, L"Показывать дополнительные свойства в окне свойств"),
                 Check(kCtrlDoubleClick, L"Разрешить редактирование свойств двойным кликом с зажатой клавишей Ctrl"),
                 Check(kResultAsField, L"Формировать результат полем"),
                 Button(kFieldUpdates, L"Настройки обновления полей Quorin++")},
           Button(kLayers, L"Настроить слои для объектов"),
           Group{L"Файл настроек", Edit(kIniPath).Lines(2).ReadOnly().Grow()}}};

CDialog5OptMain::CDialog5OptMain() : CDialog(kTemplate) {
    OnClick(kLayers, [] {
        CallSibling(L"qnToolery", "sel_qn", L"Ошибка вызова функции. Попробуйте воспользоваться командой EL_QN");
    });
    OnClick(kFieldUpdates, [] {
        CallSibling(L"qnTabulon", "uopt_qn", L"Ошибка вызова функции. Попробуйте воспользоваться командой UOPT_QN");
    });
}

// On loading, the members receive the stored values; on saving, they are written as they stand, so
// they must be up to date before the call.
void CDialog5OptMain::ExchangeSettings(const SettingsExchange& settings) {
    ExchangeDocBarWanted(settings, showDocBar_);
    ExchangeSwitch(settings, kShowPropertiesKey, showProperties_, false);
    ExchangeSwitch(settings, kCtrlDoubleClickKey, editOnCtrlDoubleClick_, false);
    ExchangeSwitch(settings, kResultAsFieldKey, resultAsField_, true);
    // Stored counting from 1, while the list counts from 0: a stored 2 selects the second entry,
    // index 1. A stored 0 or a negative number becomes -1, which is no selection, and that is
    // saved as 0 again. After saving, the last line gives back the same index.
    int specialization = specializationIndex_ + 1;
    settings.Value(L"Specialization", specialization, 1);
    specializationIndex_ = std::max(specialization, 0) - 1;
}

// The path of the settings file has no entry here, as it is only shown and never read back.
void CDialog5OptMain::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kShowDocBar, showDocBar_);
    DDX_Check(dx, kShowProperties, showProperties_);
    DDX_Check(dx, kCtrlDoubleClick, editOnCtrlDoubleClick_);
    DDX_Check(dx, kResultAsField, resultAsField_);
    DDX_CBIndex(dx, kSpecialization, specializationIndex_);
}

bool CDialog5OptMain::OnInitDialog() {
    // Has to precede the base call, which copies the members into the controls; loaded later, the
    // values would not be seen.
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    // Where the user's own system keeps the file, for the user to find and open it there.
    SetDlgItemText(kIniPath, os::ShownPath(CDrawEntity::GetUserIniPath(), os::Access::kWrite));
    return CDialog::OnInitDialog();
}

}  // namespace options
