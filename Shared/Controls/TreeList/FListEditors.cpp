#include "Shared/Controls/TreeList/FListEditors.h"

#include <utility>

#include "Platform/Windows/Desktop.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace {

void End(CWnd& editor, UINT key) {
    ReportInplaceEnd(editor, key);
}

// Gives an editor the keys that the dialog would take for its buttons and accelerators.
bool TakeKeyFromDialog(CWnd& editor, const MSG& message) {
    const WPARAM key = message.wParam;
    const bool isWanted =
        key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB || key == VK_DELETE || IsKeyDown(VK_CONTROL);
    if (message.message != WM_KEYDOWN || !isWanted) return false;
    editor.SendMessage(WM_KEYDOWN, key);
    return true;
}

}  // namespace

// The list deletes the editor, unless its owner keeps it open. A drop-down list with no choice ends as by Esc.
LRESULT ReportInplaceEnd(CWnd& editor, UINT key) {
    auto* list = dynamic_cast<CFListCtrl*>(editor.GetParent());
    if (!list || list->GetEditor() != &editor) return 0;
    XFList_InplaceNotify record;
    record.hwndFrom = list->GetSafeHwnd();
    record.idFrom = editor.GetDlgCtrlID();
    record.code = FLN_INPLACEEND;
    record.row = list->GetFocusFRow();
    record.column = list->GetFocusFColumn();
    record.key = key;
    if (const auto* combo = dynamic_cast<const CFList_ComboBox*>(&editor)) {
        const std::optional<FListChoice> choice = combo->GetChoice();
        if (choice) {
            record.text = choice->text;
            record.data = choice->data;
        } else {
            record.key = VK_ESCAPE;
        }
    } else {
        record.text = editor.GetWindowText();
    }
    return list->SendMessage(WM_NOTIFY, static_cast<WPARAM>(list->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record));
}

bool CFList_Edit::PreTranslateMessage(const MSG& message) {
    return TakeKeyFromDialog(*this, message);
}

void CFList_Edit::OnKeyDown(UINT key) {
    if (key == VK_RETURN && HasStyle(ES_MULTILINE) && IsKeyDown(VK_CONTROL)) return ReplaceSel(L"\r\n");
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB || key == VK_UP || key == VK_DOWN) return End(*this, key);
    CEdit::OnKeyDown(key);
}

void CFList_Edit::OnKillFocus(CWnd*) {
    End(*this, VK_RETURN);
}

void CFList_ComboBox::Fill(const XFList_ControlProfile& profile) {
    for (const FListChoice& item : profile.items) AddString(item.text, item.data);
    const auto current = std::ranges::find(Items(), profile.current.text, &ListItem::text);
    if (current != Items().end()) {
        SetCurSel(static_cast<int>(current - Items().begin()));
    } else if (IsEditable()) {
        StoreWindowText(profile.current.text);
    }
    SetEditSel(-1, -1);
}

std::optional<FListChoice> CFList_ComboBox::GetChoice() const {
    if (GetCurSel() >= 0) return FListChoice{GetCurText(), static_cast<int>(GetItemData(GetCurSel()))};
    return IsEditable() ? std::optional(FListChoice{GetWindowText()}) : std::nullopt;
}

bool CFList_ComboBox::PreTranslateMessage(const MSG& message) {
    return TakeKeyFromDialog(*this, message);
}

void CFList_ComboBox::OnKeyDown(UINT key) {
    if (key != VK_RETURN && key != VK_TAB && key != VK_ESCAPE) return CComboBox::OnKeyDown(key);
    if (key == VK_ESCAPE || !GetDroppedState()) return End(*this, key);
    // The open list takes its marked entry as it closes.
    closingKey_ = key;
    CComboBox::OnKeyDown(key);
}

void CFList_ComboBox::OnKillFocus(CWnd*) {
    End(*this, VK_RETURN);
}

bool CFList_ComboBox::OnReflectedCommand(int code) {
    if (code == CBN_CLOSEUP) End(*this, std::exchange(closingKey_, VK_RETURN));
    return true;
}
