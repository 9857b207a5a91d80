/*
 * Offers two radio buttons for mode and keeps the choice in the settings: the constructor loads
 * the last one, so the dialog opens with it, and OK stores the new one.
 */
#include "Tabulon/Rows/FromPositions/DialogMKUpdated.h"

#include "Platform/Windows/DialogTemplate.h"

namespace tabulon {
namespace {

enum Control { kUpdatable = 253, kNotUpdatable = 254 };

using namespace ui;
const DialogTemplate kTemplate{
    CDialogMKUpdated::kTemplateId, L"Обновляемость спецификаций",
    Column{Radio(kUpdatable, L"Сделать обновляемыми"), Radio(kNotUpdatable, L"Сделать НЕ обновляемыми"),
           Row{Stretch(), DefaultButton(IDOK, L"OK"), Button(IDCANCEL, L"Отмена")}}};

}  // namespace

CDialogMKUpdated::CDialogMKUpdated(CWnd* parent) : CDialog(kTemplate, parent) {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
}

void CDialogMKUpdated::ExchangeSettings(const SettingsExchange& settings) {
    settings.InSection(L"Tabulon").Value(L"RUpd_Spec", mode, kMakeUpdatable);
}

void CDialogMKUpdated::DoDataExchange(CDataExchange& dx) {
    // The index of the button becomes mode, so the buttons must stand in the order of Mode.
    DDX_Radio(dx, kUpdatable, mode);
}

void CDialogMKUpdated::OnOK() {
    // Brings the button's state into mode first; saving before this would store the old choice.
    if (!UpdateData(true)) return;
    ExchangeSettings(SettingsExchange::Saving(true));
    EndDialog(IDOK);
}

}  // namespace tabulon
