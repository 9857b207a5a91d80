// The tree-list: the mouse and the keyboard.
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

bool CFListCtrl::TakeFocus() {
    const HWND handle = GetSafeHwnd();
    SetFocus();
    return handle && !editor_;
}

bool CFListCtrl::SelectCell(CellPlace place) {
    const HWND handle = GetSafeHwnd();
    Select(place.row, place.column);
    return handle && place.row && focusRow_ == place.row;
}

void CFListCtrl::OnMouseWheel(UINT flags, int delta, CPoint point) {
    if (TakeFocus()) CListCtrl::OnMouseWheel(flags, delta, point);
}

void CFListCtrl::OnHScroll(int code, int position, CWnd* bar) {
    if (TakeFocus()) CListCtrl::OnHScroll(code, position, bar);
}

void CFListCtrl::OnVScroll(int code, int position, CWnd* bar) {
    if (TakeFocus()) CListCtrl::OnVScroll(code, position, bar);
}

void CFListCtrl::OnContextMenu(CWnd&, CPoint screenPoint) {
    const HWND handle = GetSafeHwnd();
    // The menu key reports the middle of the window, and means the row that has the focus.
    const bool byMouse = screenPoint != GetWindowRect().CenterPoint();
    if (!TakeFocus()) return;
    if (const CellPlace hit = HitTest(ScreenToClient(screenPoint)); hit.row && byMouse) Select(hit.row, hit.column);
    if (handle) CListCtrl::OnContextMenu(*this, screenPoint);
}

void CFListCtrl::OnMouseClick(CPoint point, bool isDouble) {
    if (!TakeFocus()) return;
    const CellPlace hit = HitTest(point);
    if (!hit.row) return;
    // Selecting may scroll, so the parts are found first. A button shows only on the cell that has the focus already.
    const auto isIn = [&](FListPart part) { return GetFRect(hit.row, hit.column, part).PtInRect(point); };
    if (isIn(FLRC_FITEM_TREEBUTTON)) return Collapse(hit.row, !IsCollapsed(hit.row));
    const bool onCheckBox = isIn(FLRC_FITEM_CHECKBOX);
    const bool onButton = isIn(FLRC_FITEM_BUTTON);
    const bool startsEditing = isIn(FLRC_FITEM_TEXT) && (isDouble || hit.row == focusRow_);
    if (!SelectCell(hit)) return;

    if (IsRowSelect()) {
        if (isDouble) Notify(FLN_DBLCLK, hit.row, hit.column);
    } else if (onCheckBox) {
        ClickCheckBox();
    } else if (onButton) {
        InplaceControl(WM_LBUTTONDOWN, 0);
    } else if (startsEditing) {
        InplaceControl(WM_LBUTTONDBLCLK, 0);
    }
}

void CFListCtrl::ClickCheckBox() {
    const CellPlace cell{focusRow_, focusColumn_};
    XFList_Notify record = MakeRecord(cell.row, cell.column);
    if (FocusKind() & FLCP_AUTOCHECK) record.check = record.check == 0 ? 1 : 0;
    if (Accepted(FLN_CHECKCLICK, record)) SetFItemCheck(cell.row, cell.column, record.check);
}

// Enter and Tab stay the dialog's wherever the list has no use for them.
bool CFListCtrl::TakesDialogKey(UINT key) const {
    if (key == VK_TAB) return !IsRowSelect() && !IsKeyDown(VK_CONTROL) && KeyTarget(VK_TAB).row;
    return key == VK_RETURN && (FocusKind() & (FLCP_BUTTON | FLCP_EDIT));
}

bool CFListCtrl::PreTranslateMessage(const MSG& message) {
    if (message.hwnd != GetSafeHwnd()) return false;
    const auto key = static_cast<UINT>(message.wParam);
    if (message.message == WM_SYSKEYDOWN && (key == VK_UP || key == VK_DOWN)) {
        InplaceControl(WM_SYSKEYDOWN, key);
        return true;
    }
    if (message.message != WM_KEYDOWN || !TakesDialogKey(key)) return false;
    OnKeyDown(key);
    return true;
}

void CFListCtrl::OnKeyDown(UINT key) {
    if (editor_) return;
    switch (key) {
        case VK_DELETE:
            if (focusRow_ && GetParent()) GetParent()->SendMessage(WM_KEYDOWN, key);
            return;
        case VK_ADD: return Collapse(focusRow_, false);
        case VK_SUBTRACT: return Collapse(focusRow_, true);
        case VK_F2:
        case VK_RETURN:
        case VK_SPACE: InplaceControl(WM_KEYDOWN, key); return;
        default:
            if (MoveByKey(key)) CListCtrl::OnKeyDown(key);
    }
}

void CFListCtrl::OnChar(wchar_t character) {
    InplaceControl(WM_CHAR, character);
}

bool CFListCtrl::MoveByKey(UINT key) {
    const HWND handle = GetSafeHwnd();
    // The owner may want to add a row to move to.
    if (key == VK_DOWN && focusRow_ && GetParent()) GetParent()->SendMessage(WM_KEYDOWN, key);
    if (!handle) return false;
    UpdateLines();
    if (const CellPlace target = KeyTarget(key); target.row) Select(target.row, target.column);
    return static_cast<bool>(handle);
}

CFListCtrl::CellPlace CFListCtrl::KeyTarget(UINT key) const {
    const int line = GetFRowListIndex(focusRow_);
    if (line < 0) return EntryTarget(key);
    const int column = GetFocusFColumn();
    const int page = GetCountPerPage() - 1;
    switch (key) {
        case VK_TAB:
            if (IsKeyDown(VK_SHIFT))
                return column > 0 ? CellPlace{focusRow_, column - 1} : CellPlace{RowOnLine(line - 1), LastColumn()};
            return column < LastColumn() ? CellPlace{focusRow_, column + 1} : CellPlace{RowOnLine(line + 1), 0};
        case VK_PRIOR: return {RowOnLine(std::max(line - page, 0)), column};
        case VK_NEXT: return {RowOnLine(std::min(line + page, LastLine())), column};
        case VK_UP: return {RowOnLine(line - 1), column};
        case VK_DOWN: return {RowOnLine(line + 1), column};
        case VK_HOME: return {focusRow_, 0};
        case VK_END: return {focusRow_, LastColumn()};
        case VK_LEFT: return {focusRow_, std::max(column - 1, 0)};
        case VK_RIGHT: return {focusRow_, std::min(column + 1, LastColumn())};
        default: return {};
    }
}

// Where a key leads while no shown row has the focus.
CFListCtrl::CellPlace CFListCtrl::EntryTarget(UINT key) const {
    if (key == VK_TAB && IsKeyDown(VK_SHIFT)) return {GetNextFRow({}, FLNR_LASTONPAGE), LastColumn()};
    if (key == VK_TAB || key == VK_NEXT || key == VK_DOWN) return {GetNextFRow({}, FLNR_FIRSTONPAGE), 0};
    if (key == VK_PRIOR || key == VK_UP) return {GetNextFRow({}, FLNR_LASTONPAGE), 0};
    return {};
}

// Columns of no width at the end hold the owner's data, which the keys must not reach.
int CFListCtrl::LastColumn() const {
    int column = GetFColumnCount() - 1;
    while (column > 0 && GetColumnWidth(column) == 0) --column;
    return column;
}
