#include "Tabulon/Databases/DialogSteel.h"

#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"

namespace tabulon {
namespace {

enum Control { kSteels = 210, kGroups = 211 };

using namespace ui;
const DialogTemplate kTemplate{
    252, L"Сталь", Column{Row{ListBox(kGroups).Chars(24).Lines(14), ListBox(kSteels).Chars(16).Lines(14)}, OkCancel()}};

}  // namespace

CDialogSteel::CDialogSteel(CWnd* parent) : CDialog(kTemplate, parent) {
    OnSelChange(kGroups, &CDialogSteel::OnSelChangeGroup);
    OnDoubleClick(kSteels, &CDialogSteel::OnOK);
}

std::wstring CDialogSteel::SteelText() const {
    return group_.starts_with(L'$') ? steel_ : steel_ + L" " + group_;
}

bool CDialogSteel::OnInitDialog() {
    CDialog::OnInitDialog();
    groups_ = LoadSteels(folder);
    for (const SteelGroup& group : groups_) Item<CListBox>(kGroups).AddString(group.name);
    return true;
}

void CDialogSteel::OnSelChangeGroup() {
    const int index = Item<CListBox>(kGroups).GetCurSel();
    if (index < 0) return;
    auto& list = Item<CListBox>(kSteels);
    list.ResetContent();
    for (const std::wstring& steel : groups_[index].steels) list.AddString(steel);
}

void CDialogSteel::OnOK() {
    group_ = Item<CListBox>(kGroups).GetCurText();
    steel_ = Item<CListBox>(kSteels).GetCurText();
    if (steel_.empty()) {
        MessageBox(L"Не задана сталь");
        return;
    }
    EndDialog(IDOK);
}

}  // namespace tabulon
