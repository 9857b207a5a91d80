#include "Shared/Controls/DialogList.h"

#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Questions.h"

CDialogList::CDialogList(TemplateRef dialogTemplate, int listId, CWnd* parent)
    : CDialog(dialogTemplate, parent), listId_(listId) {
    OnDoubleClick(listId, &CDialogList::OnOK);
}

bool CDialogList::OnInitDialog() {
    auto& list = Item<CListBox>(listId_);
    for (size_t index = 0; index < entries.size(); ++index)
        list.AddString(entries[index].name, static_cast<LPARAM>(index));
    if (!chosen.name.empty()) list.SetCurSel(list.FindStringExact(-1, chosen.name));
    return CDialog::OnInitDialog();
}

void CDialogList::OnOK() {
    const auto& list = Item<CListBox>(listId_);
    if (list.GetCurSel() < 0) {
        MessageBox(L"Ничего не выбрано.");
        return;
    }
    chosen = entries[static_cast<size_t>(list.GetItemData(list.GetCurSel()))];
    EndDialog(IDOK);
}
