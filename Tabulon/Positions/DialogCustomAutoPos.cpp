/*
 * Shows the automatic numbering settings and exchanges them with the controls and the store. Both
 * exchanges work on the one settings record, which other code can also use without opening the
 * dialog. The default button takes the controls into the record before saving it.
 */
#include "Tabulon/Positions/DialogCustomAutoPos.h"

namespace tabulon {
namespace {

enum Control {
    kCentimetres = 253,
    kMillimetres = 254,
    kDecimetres = 255,
    kRounding = 311,
    kDimlfac = 312,
    kPitch = 313,
    kSaveAsDefault = 316,
    kSeparator = 414,
};

using namespace ui;
const DialogTemplate kTemplate{
    286, L"Настройки автопозиционирования",
    Column{Group{L"Длина в номере", Radio(kCentimetres, L"Длина в сантиметрах"),
                 Radio(kMillimetres, L"Длина в милиметрах"), Radio(kDecimetres, L"Длина в дециметрах")},
           Row{Label(L"Разделитель номера профиля  и длины"), Edit(kSeparator).Chars(4)},
           Check(kRounding, L"При съёме длины с объекта значение округлять до 0 в конце"),
           Check(kDimlfac, L"Умножать на значение системной переменной DIMLFAC"),
           Check(kPitch, L"Добавить в конце шаг в скобках (для блоков с атрибутом \"ШАГ\")"),
           Row{Button(kSaveAsDefault, L"Сохранить по умолчанию"), Stretch(), DefaultButton(IDOK, L"OK")}}};

}  // namespace

CDialogCustomAutoPos::CDialogCustomAutoPos(CWnd* parent) : CDialogQuorin(kTemplate, parent) {
    OnClick(kSaveAsDefault, &CDialogCustomAutoPos::OnSaveAsDefault);
}

void CDialogCustomAutoPos::DoDataExchange(CDataExchange& dx) {
    // The unit is the index within the radio group, 0 for centimetres, 1 for millimetres and 2 for
    // decimetres, so reordering the buttons would change the meaning of stored settings.
    DDX_Radio(dx, kCentimetres, settings.unit);
    DDX_Text(dx, kSeparator, settings.separator);
    DDX_Check(dx, kRounding, settings.rounding);
    DDX_Check(dx, kDimlfac, settings.useDimlfac);
    DDX_Check(dx, kPitch, settings.pitchInBrackets);
}

void CDialogCustomAutoPos::ExchangeSettings(const SettingsExchange& exchange) {
    // The work is left to a shared function, so that others holding such a record can store it the
    // same way.
    ExchangeAutoPosSettings(exchange, settings);
}

// The button stores for other drawings too, and leaves the dialog open like the same button of other dialogs.
void CDialogCustomAutoPos::OnSaveAsDefault() {
    // Nothing is stored when the controls hold a value that GetData refuses.
    if (GetData()) SaveSettings(true);
}

}  // namespace tabulon
