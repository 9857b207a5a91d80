/*
 * Asks which marks to select and leaves the answer in choice, which the caller reads after OK.
 */
#include "Tabulon/Positions/Dialog/DialogSelPos.h"

#include "Platform/Windows/DialogTemplate.h"

namespace tabulon {
namespace {

enum ControlId { kAllRadio = 253, kWithoutQuantityRadio = 254, kWithQuantityRadio = 255 };

using namespace ui;

const DialogTemplate kTemplate{
    CDialogSelPos::kTemplateId, L"Выделение позиций",
    Column{Group{L"Выделить позиции", Radio(kAllRadio, L"Все"), Radio(kWithoutQuantityRadio, L"С количеством равным 0"),
                 Radio(kWithQuantityRadio, L"С количеством НЕ равным 0")},
           OkCancel()}};

}  // namespace

CDialogSelPos::CDialogSelPos(CWnd* parent) : CDialog(kTemplate, parent) {}

void CDialogSelPos::DoDataExchange(CDataExchange& dx) {
    // The exchange yields the index within the radio group, so the buttons must keep the order of
    // Choice: 253 gives 0, 254 gives 1, 255 gives 2.
    DDX_Radio(dx, kAllRadio, choice);
}

}  // namespace tabulon
