/*
 * Holds the options of position marks as plain members, which travel two separate ways:
 * DoDataExchange moves them between members and controls, ExchangeSettings between members and the
 * stored settings. Opening the page loads the settings first and then the controls from them.
 * Nothing here saves on its own, so the user of the page has to bring the controls into the
 * members and then call ExchangeSettings with a saving exchange.
 */
#include "Tabulon/Positions/Dialog/DialogPosOpt.h"

#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Positions/Dialog/DialogColorParam.h"
#include "Tabulon/Positions/Dialog/DialogOptUpdate.h"

namespace tabulon {
namespace {

enum ControlId {
    kTolerance = 386,
    kTickSize = 387,
    kTickWeight = 388,
    kRussianKeys = 311,
    kRotateLeader = 312,
    kLeaderEntity = 248,
    kLockAttributes = 313,
    kAutoUpdate = 426,
    kColours = 431,
};

constexpr std::wstring_view kSection = L"Position";

using namespace ui;

const DialogTemplate kTemplate{
    CDialogPosOpt::kTemplateId, L"Опции",
    Column{Grid{Row{L"Допуск по длине при поиске похожих", Edit(kTolerance)}, Row{L"Размер засечки", Edit(kTickSize)},
                Row{L"Вес засечки", Edit(kTickWeight)}},
           Check(kRussianKeys, L"Включать русскую раскладку "),
           Check(kRotateLeader, L"Переворачивать выноску при перемещении"),
           Check(kLeaderEntity, L"Выноски выполнять из примитива LEADER"),
           Check(kLockAttributes, L"Блокировать позицию атрибутов в блоке"),
           Row{Button(kAutoUpdate, L"Автообновление"), Button(kColours, L"Цвет"), Stretch()}}};

}  // namespace

CDialogPosOpt::CDialogPosOpt(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kAutoUpdate, [] { CDialogOptUpdate().DoModal(); });
    OnClick(kColours, [] { CDialogColorParam().DoModal(); });
}

// One list serves both directions; the last argument is the value taken when a setting is absent.
// These defaults repeat the initialisers in the class, so a change to one belongs in both.
void CDialogPosOpt::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kSection);
    settings.Value(L"DELTA_VYN", lengthTolerance, 0.0);
    settings.Value(L"LZ_VYN", tickSize, 3.0);
    settings.Value(L"WZ_VYN", tickWeight, 0.0);
    settings.Value(L"RUS_KEYS", russianKeys, 0);
    settings.Value(L"LDR_VYN", leaderEntity, 0);
    settings.Value(L"LATT_VYN", lockAttributes, 1);
    if (settings.IsLoading()) {
        rotateLeader = CDrawEntity::GetSettingInt(kSection, L"ROT_VYN", 1);
        return;
    }
    // The reactor reads the turning of shelves from the user's file alone, so it goes there and never into a drawing.
    CDrawEntity::WriteUserIni(kSection, L"ROT_VYN", std::to_wstring(rotateLeader));
    if (gPosEntityReactor) gPosEntityReactor->SetRotateShelf(rotateLeader != 0);
}

void CDialogPosOpt::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kTolerance, lengthTolerance);
    DDX_Text(dx, kTickSize, tickSize);
    DDX_Text(dx, kTickWeight, tickWeight);
    DDX_Check(dx, kRussianKeys, russianKeys);
    DDX_Check(dx, kRotateLeader, rotateLeader);
    DDX_Check(dx, kLeaderEntity, leaderEntity);
    DDX_Check(dx, kLockAttributes, lockAttributes);
}

bool CDialogPosOpt::OnInitDialog() {
    // Must precede the base call, which fills the controls from the members.
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    const bool initialised = CDialog::OnInitDialog();
    // Kept once: a second pass would otherwise save the Russian layout as the one to restore. The
    // destructor puts it back, so the switch lasts as long as the object, not the window.
    if (russianKeys && !savedLayout) savedLayout = ActivateKeyboardLayout(kLayoutRussian);
    return initialised;
}

CDialogPosOpt::~CDialogPosOpt() {
    if (savedLayout) ActivateKeyboardLayout(savedLayout);
}

}  // namespace tabulon
