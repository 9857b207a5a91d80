// The tree-list: what the lines of a script do to it.
#include "Platform/Os/Text.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace {

constexpr std::wstring_view kCheckMarks[] = {L"[ ]", L"[x]", L"[?]"};
constexpr std::wstring_view kPressButton = L"[...]";
constexpr std::wstring_view kExpand = L"[+]";
constexpr std::wstring_view kCollapse = L"[-]";
constexpr std::wstring_view kOnlyFocus = L"[.]";

}  // namespace

bool CFListCtrl::ScriptChoose(std::wstring_view text) {
    for (const XFList_Row* row : rows_.Lines()) {
        const auto cell = std::ranges::find(row->cells, text, &XFList_Item::text);
        if (cell != row->cells.end()) {
            Select(row->handle, static_cast<int>(cell - row->cells.begin()));
            return true;
        }
    }
    return !HasStyle(LVS_NOCOLUMNHEADER) && GetHeaderCtrl().ScriptChoose(text);
}

bool CFListCtrl::ScriptCell(int line, int column, std::wstring_view text) {
    const POSITION row = RowOnLine(line);
    if (!row || !IsColumn(column) || editor_) return false;
    if (text == kExpand || text == kCollapse) {
        Collapse(row, text == kCollapse);
        return true;
    }
    if (!SelectCell({row, column})) return false;
    if (text == kOnlyFocus) return true;
    if (text == kPressButton) {
        if (!(FocusKind() & FLCP_BUTTON)) return false;
        PressButton();
        return true;
    }
    if (text == kCheckMarks[0] || text == kCheckMarks[1]) {
        if (!(FocusKind() & FLCP_CHECKBOX)) return false;
        if (GetFItemCheck(row, column) != (text == kCheckMarks[1] ? 1 : 0)) ClickCheckBox();
        return true;
    }
    return ScriptEdit(text);
}

bool CFListCtrl::ScriptEdit(std::wstring_view text) {
    const HWND handle = GetSafeHwnd();
    const bool endsByChoice = FocusHasDropDown() && !(FocusKind() & FLCP_EDIT);
    OpenEditor();
    if (!handle || !editor_) return false;
    if (!GetEditor()->ScriptSet(text)) return false;
    if (handle && !endsByChoice) EndEdit();
    return true;
}

bool CFListCtrl::ScriptDoubleClick() {
    if (!focusRow_) return false;
    if (IsRowSelect()) {
        Notify(FLN_DBLCLK, focusRow_, 0);
    } else {
        OpenEditor();
    }
    return true;
}

std::wstring CFListCtrl::ScriptPrint() const {
    std::vector<std::wstring> lines;
    for (const XFList_Row* row : rows_.Lines()) {
        std::vector<std::wstring> cells;
        for (const XFList_Item& cell : row->cells) {
            const bool hasCheckBox = GetProfileKind(cell.profile) & FLCP_CHECKBOX;
            cells.push_back(std::wstring(hasCheckBox ? kCheckMarks[std::clamp(cell.check, 0, 2)] : L"") + cell.text);
        }
        lines.push_back(Join(cells, L"\t"));
    }
    return Join(lines, L"\n");
}
