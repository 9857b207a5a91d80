/*
 * Shows the strings in `texts` as a sorted list and closes with the id of the pressed button as
 * the result of the dialog.
 */
#include "Tabulon/Positions/Dialog/DialogPosNoFind.h"

#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/DialogTemplate.h"

namespace tabulon {
namespace {

enum ControlId { kRows = 257 };

using namespace ui;

// Neither OK nor "Отмена": Esc and the close box leave it without a choice.
const DialogTemplate kTemplate{
    CDialogPosNoFind::kTemplateId, L"Лишние позиции спецификации",
    Column{
        Label(L"Обнаружены лишние позиции спецификации:"), ListBox(kRows).Sorted().Size(300, 200),
        Row{Stretch(), Button(CDialogPosNoFind::kSelect, L"Выделить"), Button(CDialogPosNoFind::kZero, L"Обнулить")}}};

}  // namespace

CDialogPosNoFind::CDialogPosNoFind(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kSelect, [this] { EndDialog(kSelect); });
    OnClick(kZero, [this] { EndDialog(kZero); });
}

bool CDialogPosNoFind::OnInitDialog() {
    CDialog::OnInitDialog();
    auto& rows = Item<CListBox>(kRows);
    // The list box sorts what it is given, so a row's place in it says nothing about its index in
    // `texts`.
    for (const std::wstring& text : texts) rows.AddString(text);
    return true;
}

}  // namespace tabulon
