#include "Options/Leaders/DialogIzm.h"

#include "Platform/Os/Clock.h"
#include "Platform/Os/Format.h"

namespace options {
namespace {

enum Control { kAddition = 263, kAsBlock = 286, kDrawCloud, kUseDate, kLockOrientation };

using namespace ui;
const DialogTemplate kTemplate{
    10006, L"Номер изменения",
    Column{
        Row{L"Изменение", Edit(CDialogIzm::kText).Chars(12).Grow(), Check(kUseDate, L"Текущая дата")},
        Row{L"Дополнение", Edit(kAddition).Grow()},
        Check(kDrawCloud, L"Чертить ревизионное облако"),
        CollapseBar(),
        Row{L"Высота текста", Edit(CDialogIzm::kTextHeight), Edit(CDialogIzm::kTextGap).Hidden()},
        Row{L"Масштаб", Edit(CDialogIzm::kScale), Check(kAsBlock, L"Блоком").Hidden()},
        Row{L"Слой", Combo(CDialogIzm::kLayer).Sorted()},
        Check(kLockOrientation, L"Запретить смену ориентации ромба"),
        Row{SaveDefaultButton(), Stretch(), Button(CDialogIzm::kMoreSettings, L"Настройки")},
    }};

}  // namespace

CDialogIzm::CDialogIzm() : CDialogOtmPlan(kTemplate) {
    OnClick(kUseDate, &CDialogIzm::OnCurrentDate);
}

void CDialogIzm::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    DDX_Check(dx, kAsBlock, asBlock_);
    DDX_Check(dx, kDrawCloud, drawCloud);
    DDX_Check(dx, kUseDate, useDate);
    DDX_Check(dx, kLockOrientation, lockOrientation);
    DDX_Text(dx, kAddition, addition);
}

void CDialogIzm::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor);
    settings.Value(L"NIzm_THeigh", m_dTHeigh, 4);
    if (!settings.IsSavingAsDefault()) settings.Value(L"NIzm", text);
    settings.Value(L"NIzm_Dop", addition);
    settings.Value(L"NIzm_Block", asBlock_, false);
    settings.Value(L"NIzm_Layer", m_strLayer);
    settings.Value(L"NIzm_RevCloud", drawCloud, false);
    settings.Value(L"NIzm_CurDate", useDate, false);
    settings.Value(L"NIzm_Orient", lockOrientation, false);
}

bool CDialogIzm::OnInitDialog() {
    CDialogOtmPlan::OnInitDialog();
    OnCurrentDate();
    return true;
}

void CDialogIzm::OnCurrentDate() {
    if (!IsDlgButtonChecked(kUseDate)) return;
    const os::LocalTime today = os::LocalNow();
    SetDlgItemText(kText, Format(L"%02d.%02d.%04d", today.day, today.month, today.year));
}

}  // namespace options
