#include "Mopc/Rescue/DialogSOS.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Shell.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"

namespace mopc {
namespace {

using namespace ui;
using enum SosOptions::Step;

enum Control {
    kOpenFolder = 222,
    kTempDays = 233,
    kMinutes = 245,
    kFixTicks = 247,
    kInstall = 248,
    kClearScale = 249,
    kMakeCopies = 251,
    kCopyDays = 252
};

// In the order of the steps.
constexpr int kStepControls[kStepCount] = {229, 230, 231, 232, 234, 235, 236, 237, 238, 239, 240, 242,
                                           243, 244, 241, 246, 250, 258, 259, 255, 256, 260, 262};

Element Step(SosOptions::Step step, std::wstring_view caption) {
    return Check(kStepControls[step], caption);
}

const DialogTemplate kTemplate{
    208, L"Спасите наш CAD :)",
    Column{Row{Group{L"Чертеж", Step(kPurge, L"Почистить файл (Purge)"),
                     Step(kAudit, L"Проверить файл и исправить ошибки (Audit)"),
                     Step(kScaleList, L"Почистить список масштабов. (-SCALELISTEDIT)"),
                     Step(kDeleteProxies, L"Удалить Proxy объекты"),
                     Step(kExplodeProxies, L"Расчленить Proxy графику перед удалением объектов").Indent(),
                     Step(kReconcileLayers, L"Согласовать слои (Reconcicle layers)"),
                     Step(kDgnLinestyles, L"Удалить стили линий DGN"),
                     Step(kRelativePaths, L"Преобразовать абсолютные пути внешних ссылок в относительные"),
                     Step(kOrphanReferences, L"Удалить неиспользуемые внешние ссылки"),
                     Step(kDisassociate, L"Убрать в размерах \"Ассоциативность\""),
                     Check(kFixTicks, L"Поправить засечки в размерах (блоки _Oblique и _ArchTick)"),
                     Step(kScripts, L"Загрузить скрипты из папки SOS")},
               Group{L"Переменные", Step(kFileDia, L"Восстановить переменную FILEDIA = 1"),
                     Step(kPickFirst, L"Восстановить переменную PICKFIRST = 1"),
                     Step(kPickAdd, L"Восстановить переменную PICKADD = 1"),
                     Step(kLayerEval, L"Восстановить переменную LAYEREVAL = 0"),
                     Step(kMirrText, L"Восстановить переменную MIRRTEXT = 0"),
                     Step(kEdgeMode, L"Восстановить переменную EDGEMODE = 1"),
                     Step(kFillMode, L"Восстановить переменные FILLMODE и TEXTFILL  = 1"),
                     Step(kInsBase, L"Восстановить переменную INSBASE = (0, 0, 0)"),
                     Step(kInsUnits, L"Установить единицы в \"Милиметры\" (переменная INSUNITS = 4)"),
                     Step(kUcsFollow, L"Восстановить во всех видовых экранах (VIEWPORTS) переменную UCSFOLLOW = 0")
                         .Wrap(400)}},
           Group{L"Файлы",
                 Row{Step(kTempFolders, L"Почистить временную папку AutoCAD. Оставить файлы"), Edit(kTempDays),
                     L"-дневной давности"},
                 Row{Step(kAutoSave, L"Делать автосохранение через каждые"), Edit(kMinutes), L"минут"},
                 Row{Check(kMakeCopies, L"Делать копии сохраненных файлов и хранить их"), Edit(kCopyDays), L"дней",
                     Stretch(), Button(kOpenFolder, L"В папку")},
                 Check(kClearScale, L"Автоматически чистить список масштабов при автосохранении файла.")},
           Row{Button(kInstall, L"Установить Quorin++ с сервера").Hidden(),
               Button(CDialogSOS::kFlatten, L"Обнулить Z координату").Hidden(), Stretch(),
               DefaultButton(IDOK, L"Поехали!"), Button(IDCANCEL, L"Отмена")}}};

}  // namespace

CDialogSOS::CDialogSOS() : CDialog(kTemplate) {
    OnClick(kOpenFolder, &CDialogSOS::OnOpenFolder);
    OnClick(kInstall, &CDialogSOS::OnInstall);
    OnClick(kFlatten, [this] { EndDialog(kFlatten); });
}

void CDialogSOS::DoDataExchange(CDataExchange& dx) {
    for (int step = 0; step < kStepCount; ++step) DDX_Check(dx, kStepControls[step], options.steps[step]);
    DDX_Check(dx, kFixTicks, options.fixTicks);
    DDX_Check(dx, kClearScale, options.clearScaleOnAutosave);
    DDX_Check(dx, kMakeCopies, makeCopies_);
    DDX_Text(dx, kTempDays, options.tempDays);
    DDX_Text(dx, kCopyDays, options.copyDays);
    DDX_Text(dx, kMinutes, options.autoSaveMinutes);
    if (dx.IsSaving() && !dx.Failed() && options.autoSaveMinutes < 0)
        dx.Fail(kMinutes, L"Количество минут для автосохранение не может быть меньше 0");
}

bool CDialogSOS::OnInitDialog() {
    ShowDlgItem({kInstall, kFlatten}, HasOfficeMarker());
    return CDialog::OnInitDialog();
}

void CDialogSOS::OnOK() {
    if (!UpdateData()) return;
    if (!makeCopies_) options.copyDays = 0;
    options.Save();
    EndDialog(IDOK);
}

// A desktop with no program for folders hears the folder's place on the user's own system instead.
void CDialogSOS::OnOpenFolder() {
    const std::wstring folder = CDrawEntity::GetTempFolder();
    if (CDrawEntity::EnsureFolder(folder)) CDrawEntity::OpenFolderInExplorer(folder, L"Папка копий");
}

void CDialogSOS::OnInstall() {
    gcDocManager().sendStringToExecute(curDoc(), L"(load (findfile \"setup_quorin.mnl\")) ");
    EndDialog(IDCANCEL);
}

}  // namespace mopc
