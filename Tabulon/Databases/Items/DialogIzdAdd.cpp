/*
 * Lays out the dialog and exchanges its two check boxes with the public fields, having first
 * worked out from the path whether a relative form can be offered.
 */
#include "Tabulon/Databases/Items/DialogIzdAdd.h"

#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

enum Control { kOnlyThisDrawing = 312, kRelative = 436 };

using namespace ui;
const DialogTemplate kTemplate{10010, L"Добаление файла изделия",
                               Column{Check(kRelative, L"Преобразовать в относительный путь"),
                                      Check(kOnlyThisDrawing, L"Ссылку на файл сохранить только в этом чертеже"),
                                      Row{Stretch(), DefaultButton(IDOK, L"OK")}}};

}  // namespace

CDialogIzdAdd::CDialogIzdAdd(CWnd* parent) : CDialog(kTemplate, parent) {}

void CDialogIzdAdd::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kOnlyThisDrawing, onlyThisDrawing);
    DDX_Check(dx, kRelative, relative);
}

bool CDialogIzdAdd::OnInitDialog() {
    const std::wstring relativePath = SystemUtil::MakePathRelativeToDrawing(path);
    // An empty or unchanged result means there is no relative form. This is set before the base
    // call, which as in MFC fills the boxes from the fields.
    relative = !relativePath.empty() && relativePath != path;
    CDialog::OnInitDialog();
    EnableDlgItem(kRelative, relative);
    return true;
}

}  // namespace tabulon
