#include "Options/DocBar/DocBarOptions.h"

#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace options {
namespace {

enum ControlId {
    kCommand = 201,
    kKeptAtStart = 202,
    kKeptAtEnd = 203,
    kShorten = 228,
    kBrowse = 262,
    kTop = 288,
    kBottom = 289,
    kLeft = 290,
    kRight = 291,
    kVersionsKept = 292,
    kVersionFolder = 293,
    kBesideFile = 294,
    kInFolder = 295,
};

using namespace ui;

const DialogTemplate kTemplate{
    254, L"Настройки",
    Column{Group{L"Расположение", Row{Radio(kTop, L"Вверху"), Radio(kBottom, L"Внизу"), Radio(kLeft, L"Слева"),
                                      Radio(kRight, L"Справа")}},
           L"При двойном клике не на вкладе выпонить комманду", Edit(kCommand).Grow(),
           Row{Check(kShorten, L"Показывать"), Edit(kKeptAtStart).Chars(3), L"символов в начале и ",
               Edit(kKeptAtEnd).Chars(3), L"в конце имени файла"},
           Group{L"Версии файлов", Row{L"Хранить последних", Edit(kVersionsKept).Chars(4), L"версий"},
                 Radio(kBesideFile, L"В папке файла"), Radio(kInFolder, L"В заданной папке"),
                 Row{Edit(kVersionFolder).Grow(), Button(kBrowse, L"...")}},
           OkCancel()}};

}  // namespace

CDocBarOptions::CDocBarOptions() : CDialog(kTemplate) {
    OnClick({kShorten, kBesideFile, kInFolder}, &CDocBarOptions::EnableControls);
    OnClick(kBrowse, &CDocBarOptions::OnBrowse);
}

void CDocBarOptions::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kTop, settings_.position);
    DDX_Text(dx, kCommand, settings_.doubleClickCommand);
    DDX_Check(dx, kShorten, settings_.shortenTitles);
    DDX_Text(dx, kKeptAtStart, settings_.keptAtStart);
    DDX_Text(dx, kKeptAtEnd, settings_.keptAtEnd);
    int versionsKept = settings_.versionsKept;
    DDX_Text(dx, kVersionsKept, versionsKept);
    if (dx.IsSaving() && dx.Control(kVersionsKept) && versionsKept <= 0)
        dx.Fail(kVersionsKept, L"Количество версий должно быть больше 0");
    if (!dx.Failed()) settings_.versionsKept = versionsKept;
    int place = settings_.versionsInFolder;
    DDX_Radio(dx, kBesideFile, place);
    settings_.versionsInFolder = place > 0;
    DDX_Path(dx, kVersionFolder, settings_.versionFolder);
}

bool CDocBarOptions::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableControls();
    return true;
}

void CDocBarOptions::OnOK() {
    if (!UpdateData()) return;
    settings_.ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
    EndDialog(IDOK);
}

void CDocBarOptions::EnableControls() {
    EnableDlgItem({kKeptAtStart, kKeptAtEnd}, IsDlgButtonChecked(kShorten));
    EnableDlgItem({kVersionFolder, kBrowse}, IsDlgButtonChecked(kInFolder));
}

void CDocBarOptions::OnBrowse() {
    const std::wstring folder =
        CDrawEntity::BrowseForFolder(L"Укажите папку для версий", GetDlgItemText(kVersionFolder));
    if (!folder.empty()) ShowPath(Item(kVersionFolder), folder);
}

}  // namespace options
