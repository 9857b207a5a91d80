/*
 * Edits one integer of flags as three check boxes and keeps it under a single key of the
 * "Position" settings. A table pairs each box with its bit, and one loop over that table serves
 * both loading and saving, so a further box needs a row there and a control in the template.
 */
#include "Tabulon/Positions/Dialog/DialogOptUpdate.h"

#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

enum ControlId { kOnRegen = 311, kOnSave = 312, kOnPlot = 313 };

struct Bit {
    int control;
    int bit;
};
constexpr Bit kBits[] = {{kOnRegen, kUpdateOnRegen}, {kOnSave, kUpdateOnSave}, {kOnPlot, kUpdateOnPlot}};

using namespace ui;

const DialogTemplate kTemplate{
    CDialogOptUpdate::kTemplateId, L"Настройки автообновления",
    Column{Group{L"Обновлять спецификации и поля", Check(kOnRegen, L"При регенерации чертежа"),
                 Check(kOnSave, L"Перед сохранением чертежа"), Check(kOnPlot, L"Перед печатью чертежа")},
           Label(L"Для обновления можно также использовать команду UV"), SaveDefaultAndOk()}};

}  // namespace

CDialogOptUpdate::CDialogOptUpdate(CWnd* parent) : CDialogQuorin(kTemplate, parent) {}

// With nothing stored, the flags are those by which the refresh itself decides.
void CDialogOptUpdate::ExchangeSettings(const SettingsExchange& settings) {
    settings.InSection(L"Position").Value(L"FlagUpdate", flags, CDrawEntity::GetFieldUpdateFlags());
}

void CDialogOptUpdate::DoDataExchange(CDataExchange& dx) {
    for (const Bit& bit : kBits) {
        int checked = (flags & bit.bit) != 0;
        DDX_Check(dx, bit.control, checked);
        // Only this box's bit is set or cleared, so bits of `flags` outside the table pass through
        // a save untouched.
        if (dx.IsSaving()) flags = checked ? flags | bit.bit : flags & ~bit.bit;
    }
}

}  // namespace tabulon

void uopt_qn() {
    tabulon::CDialogOptUpdate().DoModal();
}
