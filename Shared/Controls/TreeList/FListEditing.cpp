// The tree-list: opening and ending the in-place editors, and the cell buttons.
#include <utility>

#include "Platform/Os/Text.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Controls/TreeList/FListEditors.h"
#include "Shared/Foundation/Log.h"

namespace {

constexpr int kDropDown = FLCP_LIST | FLCP_BUTTON;

}  // namespace

bool CFListCtrl::IsFocusCell(POSITION row, int column) const {
    return row && row == focusRow_ && column >= 0 && column == GetFocusFColumn();
}

int CFListCtrl::FocusKind() const {
    return IsFocusCell(focusRow_, focusColumn_) ? CellKind(focusRow_, focusColumn_) : 0;
}

bool CFListCtrl::FocusHasDropDown() const {
    return (FocusKind() & kDropDown) == kDropDown;
}

CRect CFListCtrl::EditorRect() {
    CRect rect = GetFRect(focusRow_, focusColumn_, FocusHasDropDown() ? FLRC_FITEM_CONTROL : FLRC_FITEM_TEXT);
    if (FocusHasDropDown()) rect.bottom = rect.top + SquareSize();
    rect.right = std::min(rect.right, GetViewRect().right);
    return rect;
}

void CFListCtrl::OpenEditor(std::optional<wchar_t> typed) {
    const bool dropsDown = FocusHasDropDown();
    const bool isEdit = (FocusKind() & (FLCP_EDIT | FLCP_LIST)) == FLCP_EDIT;
    if (editor_ || !(dropsDown || isEdit)) return;

    const CellPlace cell{focusRow_, focusColumn_};
    XFList_Notify record = MakeRecord(cell.row, cell.column);
    const int profile = record.profile;
    const FListChoice start = typed ? FListChoice{{*typed}} : FListChoice{record.text, record.data};
    if (dropsDown) SetProfileDefaultItem(profile, start.text, start.data);
    if (!Accepted(dropsDown ? FLN_BEGINLIST : FLN_BEGINEDIT, record)) return;
    if (!IsFocusCell(cell.row, cell.column) || !EnsureVisible(cell.row, cell.column)) return;
    if (dropsDown) {
        OpenDropDown(Profile(profile));
    } else {
        OpenEdit(start.text);
    }
}

template <class Editor>
Editor& CFListCtrl::CreateEditor(UINT style) {
    CWnd* editor =
        CreateOwned(std::make_unique<Editor>(), WS_CHILD | WS_VISIBLE | style, EditorRect(), this, Editor::kId);
    editor->SetFont(GetFont());
    editor_ = editor->GetSafeHwnd();
    Invalidate();
    return static_cast<Editor&>(*editor);
}

void CFListCtrl::OpenEdit(std::wstring_view text) {
    auto& edit = CreateEditor<CFList_Edit>(linesPerRow_ > 1 ? ES_MULTILINE | ES_WANTRETURN : 0);
    edit.SetWindowText(text);
    edit.SetSel(-1, -1);
    edit.SetFocus();
}

void CFListCtrl::OpenDropDown(const XFList_ControlProfile& profile) {
    const UINT type = profile.kind & FLCP_EDIT ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
    auto& combo = CreateEditor<CFList_ComboBox>(profile.kind & FLCP_SORTED ? type | CBS_SORT : type);
    combo.Fill(profile);
    combo.ShowDropDown();
    combo.SetFocus();
}

void CFListCtrl::PressButton() {
    if (FocusHasDropDown()) return OpenEditor();
    if (!(FocusKind() & (FLCP_BUTTON | FLCP_EDIT)) || (FocusKind() & FLCP_LIST)) return;
    const CellPlace cell{focusRow_, focusColumn_};
    XFList_Notify record = MakeRecord(cell.row, cell.column);
    if (!Accepted(FLN_BUTTONCLICK, record)) return;
    SetFItemText(cell.row, cell.column, record.text);
    SetFItemData(cell.row, cell.column, record.data);
    SetFocus();
}

void CFListCtrl::DiscardEditor() {
    CWnd* editor = std::exchange(editor_, HWND()).Get();
    if (!editor) return;
    if (editor->HasFocus()) SetFocus();
    editor->DestroyWindow();
    Invalidate();
}

void CFListCtrl::EndEdit(UINT key) {
    if (CWnd* editor = GetEditor()) ReportInplaceEnd(*editor, key);
}

LRESULT CFListCtrl::OnInplaceControlNotify(XFList_InplaceNotify& record) {
    LogDebug("CFListCtrl::OnInplaceControlNotify");
    return InplaceControl(FLN_INPLACEEND, record.key, &record);
}

LRESULT CFListCtrl::InplaceControl(UINT message, UINT key, XFList_InplaceNotify* record) {
    LogDebug("CFListCtrl::InplaceControl");
    if (message == FLN_INPLACEEND) return record ? EndInplace(*record) : 0;
    if (editor_ || !IsFocusCell(focusRow_, focusColumn_)) return 0;
    switch (message) {
        case WM_CHAR:
            if ((IsLetter(static_cast<wchar_t>(key)) || IsDigit(static_cast<wchar_t>(key))) &&
                (FocusKind() & FLCP_EDIT))
                OpenEditor(static_cast<wchar_t>(key));
            break;
        case WM_SYSKEYDOWN:
            if (FocusHasDropDown()) OpenEditor();
            break;
        case WM_KEYDOWN:
            if (key == VK_F2) OpenEditor();
            if (key == VK_RETURN) {
                // An edit that its owner keeps closed presses the cell's button instead.
                const bool isEdit = (FocusKind() & (FLCP_EDIT | FLCP_LIST)) == FLCP_EDIT;
                if (FocusKind() & FLCP_EDIT) OpenEditor();
                if (!editor_ && (isEdit || !(FocusKind() & FLCP_EDIT))) PressButton();
            }
            if (key == VK_SPACE && !(FocusHasDropDown() && (FocusKind() & FLCP_EDIT))) PressButton();
            break;
        case WM_LBUTTONDOWN: PressButton(); break;
        case WM_LBUTTONDBLCLK: OpenEditor(); break;
        default: break;
    }
    return 0;
}

LRESULT CFListCtrl::EndInplace(XFList_InplaceNotify& ended) {
    CWnd* editor = GetEditor();
    if (!editor || ended.key == VK_ESCAPE) {
        DiscardEditor();
        return 0;
    }
    const UINT key = ended.key;
    const bool isList = dynamic_cast<const CFList_ComboBox*>(editor) != nullptr;
    const CellPlace cell{ended.row, ended.column};
    XFList_Notify record = MakeRecord(cell.row, cell.column);
    record.text = ended.text;
    if (isList) record.data = ended.data;
    // While the owner decides, the editor does not count as open: it may move the focus or show a message.
    const HWND ending = std::exchange(editor_, HWND());
    const std::optional<LRESULT> answer = Notify(FLN_ENDEDIT, record);
    if (!answer) return 0;
    if (!(*answer & kFListCancel)) {
        SetFItemText(cell.row, cell.column, record.text);
        if (isList) SetFItemData(cell.row, cell.column, record.data);
    }

    editor_ = ending;
    if ((*answer & kFListKeepEditor) && editor_ && IsFocusCell(cell.row, cell.column) && IsFRowVisible(cell.row)) {
        editor->SetFocus();
        return kFListKeepEditor;
    }
    DiscardEditor();
    if (key != VK_RETURN && MoveByKey(key) && (key == VK_TAB || !FocusHasDropDown())) OpenEditor();
    return 0;
}
