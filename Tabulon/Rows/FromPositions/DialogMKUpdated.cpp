#include "Tabulon/Rows/FromPositions/DialogMKUpdated.h"

#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"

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
    mode = CDrawEntity::GetSettingInt(L"Tabulon", L"RUpd_Spec", kMakeUpdatable);
}

void CDialogMKUpdated::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kUpdatable, mode);
}

void CDialogMKUpdated::OnOK() {
    if (!UpdateData(true)) return;
    CDrawEntity::SetSettingInt(L"Tabulon", L"RUpd_Spec", mode, true);
    EndDialog(IDOK);
}

}  // namespace tabulon
