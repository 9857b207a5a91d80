#include "Mopc/Layers/DialogLImport.h"

#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

using namespace ui;

constexpr int kLayers = 247;

const DialogTemplate kTemplate{248, L"Импорт слоев",
                               Column{ListBox(kLayers).Style(LBS_SORT | LBS_EXTENDEDSEL).Size(300, 320), OkCancel()},
                               WS_THICKFRAME};

}  // namespace

std::vector<std::wstring> SelectedNames(const CListBox& list) {
    std::vector<std::wstring> names;
    for (const int index : list.GetSelItems()) names.push_back(list.GetText(index));
    return names;
}

CDialogLImport::CDialogLImport(CWnd* parent) : CDialog(kTemplate, parent) {
    OnDoubleClick(kLayers, &CDialogLImport::OnOK);
}

bool CDialogLImport::OnInitDialog() {
    auto& list = Item<CListBox>(kLayers);
    for (const std::wstring& name : CDrawEntity::GetLayerNames(database)) list.AddString(name);
    if (!caption.empty()) SetWindowText(caption);
    if (const int index = list.FindString(-1, preselected); index >= 0 && !preselected.empty()) list.SetSel(index);
    return true;
}

void CDialogLImport::OnOK() {
    chosen = SelectedNames(Item<CListBox>(kLayers));
    if (chosen.empty())
        MessageBox(L"Нет выделеных слоев.", MB_ICONERROR);
    else
        EndDialog(IDOK);
}

}  // namespace mopc
