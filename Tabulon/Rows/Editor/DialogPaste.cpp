#include "Tabulon/Rows/Editor/DialogPaste.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"

namespace tabulon {
namespace {

enum Control { kKolOnly = 311, kSumKol = 312, kMultiplier = 402 };

constexpr std::wstring_view kSection = L"Tabulon";

using namespace ui;
const DialogTemplate kTemplate{CDialogPaste::kTemplateId, L"Вставка из буфера",
                               Column{
                                   Check(kKolOnly, L"Изменять только количество"),
                                   Check(kSumKol, L"Прибавить количество к уже имеющемуся"),
                                   Row{L"Количество из буфера умножать на ", Edit(kMultiplier).Chars(8)},
                                   Row{Stretch(), DefaultButton(CDialogPaste::kNew, L"Новые"),
                                       Button(CDialogPaste::kChange, L"Изменить"), Button(IDCANCEL, L"Отмена")},
                               }};

}  // namespace

CDialogPaste::CDialogPaste(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick({kKolOnly, kSumKol}, &CDialogPaste::EnableNew);
    OnClick(kNew, [this] { Finish(kNew); });
    OnClick(kChange, [this] { Finish(kChange); });
}

void CDialogPaste::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kKolOnly, kolOnly);
    DDX_Check(dx, kSumKol, sumKol);
    DDX_Text(dx, kMultiplier, multiplier);
}

void CDialogPaste::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kSection);
    settings.DrawingValue(L"CheckKolOnly", kolOnly, false);
    settings.DrawingValue(L"SumKolST", sumKol, false);
    settings.DrawingValue(L"KoefKolST", multiplier, 1.0);
}

bool CDialogPaste::OnInitDialog() {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    CDialog::OnInitDialog();
    EnableNew();
    return true;
}

void CDialogPaste::EnableNew() {
    EnableDlgItem(kNew, !IsDlgButtonChecked(kKolOnly) && !IsDlgButtonChecked(kSumKol));
}

void CDialogPaste::Finish(int result) {
    if (!UpdateData(true)) return;
    if (DocumentLock lock; lock) ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
    EndDialog(result);
}

}  // namespace tabulon
