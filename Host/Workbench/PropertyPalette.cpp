/*
 * Lists the properties that the selected entities share and writes edits back to them. Editor
 * events only mark the list as stale; Update() later rebuilds the lines from the selection. A
 * click copies the row into edited_ and opens the edit box over its cell, or shows a menu of
 * choices. Both ways end in Apply(), which marks the list stale again, so what is shown next is
 * read back from the entities.
 */
#include "Host/Workbench/PropertyPalette.h"

#include "Platform/Editor/Display.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/Format.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"

namespace {

enum Column { kName, kValue };
constexpr int kEditorId = 1;
constexpr int kTextIndent = 5;
// DT_NOPREFIX draws an ampersand in a value as it stands instead of underlining the next letter.
constexpr unsigned kCellFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

CRect Indented(CRect rect) {
    rect.DeflateRect(kTextIndent, 0, 1, 0);
    return rect;
}

}  // namespace

PropertyPalette::PropertyPalette() {
    OnFocusLost(kEditorId, [this] { EndEditing(true); });
}

void PropertyPalette::OnCreate() {
    InsertColumn(kName, L"Свойство", LVCFMT_LEFT, 120);
    InsertColumn(kValue, L"Значение", LVCFMT_LEFT, 135);
    editor_.Create(WS_CHILD | WS_BORDER, {}, this, kEditorId);
}

void PropertyPalette::Update() {
    // The test of edited_ must come first: it leaves the stale mark set while a value is being
    // edited, so the refresh is put off, not lost. Until then entities_ stays the set the edit was
    // begun for.
    if (edited_ || !std::exchange(isStale_, false)) return;
    entities_ = gcedSSGetFirst();
    lines_.clear();
    if (entities_.size() > 1) lines_.push_back({Format(L"Выбрано объектов: %d", entities_.size())});
    for (PropertyRow& row : CommonProperties(entities_)) {
        const std::wstring category = row.property.category;
        // A heading is added whenever the category differs from that of the line before, so rows
        // of one category must come together. Rows in A, A, B give five lines: A, two rows, B, one
        // row.
        if (lines_.empty() || lines_.back().category != category) lines_.push_back({category});
        lines_.push_back({category, std::move(row)});
    }
    // The items carry no data of their own; only their number counts, as DrawItem() finds its line
    // by index.
    SetItems(std::vector<LPARAM>(lines_.size()));
    Invalidate();
}

void PropertyPalette::DrawItem(const DRAWITEMSTRUCT& item) {
    const Line& line = lines_.at(item.itemID);
    CDC dc = item.dc;
    if (!line.row) {
        dc.FillRect(item.rcItem, GetSysColor(COLOR_3DLIGHT));
        dc.SetFont({.bold = true});
        return dc.DrawText(line.category, Indented(item.rcItem), kCellFormat);
    }
    dc.DrawText(line.row->property.name, Indented(GetSubItemRect(item.itemID, kName)), kCellFormat);
    if (!line.row->property.set) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    // A row without a value stands for entities that differ in it.
    dc.DrawText(line.row->value.value_or(L"*Различные*"), Indented(GetSubItemRect(item.itemID, kValue)), kCellFormat);
}

std::wstring PropertyPalette::GetToolTipAt(CPoint point) const {
    const int index = LineFromPoint(point);
    if (index < 0 || !lines_[index].row) return {};
    const PropertyRow& row = *lines_[index].row;
    return ColumnFromPoint(point) == kValue ? row.value.value_or(L"") : row.property.description;
}

void PropertyPalette::OnLButtonDown(UINT, CPoint point) {
    EndEditing(true);
    const int index = LineFromPoint(point);
    if (index < 0 || !lines_[index].row || !lines_[index].row->property.set) return;
    if (CurrentlyExpectedInput() != ExpectedInput::kCommand) return;

    const PropertyRow row = *lines_[index].row;
    const CRect cell = GetSubItemRect(index, kValue);
    if (row.property.choices) return Choose(row, ClientToScreen(CPoint{cell.left, cell.bottom}));
    editor_.SetWindowText(row.value.value_or(L""));
    editor_.MoveWindow(cell);
    editor_.SetVisible(true);
    editor_.SetFocus();
    editor_.SetSel(0, -1);
    // Set last, for it marks the edit box as open: until then EndEditing() does nothing.
    edited_ = row;
}

void PropertyPalette::OnMouseWheel(UINT flags, int delta, CPoint point) {
    // The edit box would stay in place while the rows scroll away beneath it.
    EndEditing(true);
    CListCtrl::OnMouseWheel(flags, delta, point);
}

void PropertyPalette::Choose(const PropertyRow& row, CPoint screenPoint) {
    const std::vector<std::wstring> choices = row.property.choices();
    CMenu menu;
    // Numbers start at 1 because 0 means that nothing was chosen.
    for (const std::wstring& choice : choices)
        menu.AppendMenu({menu.GetMenuItemCount() + 1, choice, true, choice == row.value});
    if (const int chosen = menu.Choose(screenPoint)) Apply(row.property, choices[chosen - 1]);
}

bool PropertyPalette::PreTranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE)) return false;
    EndEditing(message.wParam == VK_RETURN);
    gcedGetDrawingView()->SetFocus();
    return true;
}

void PropertyPalette::EndEditing(bool accept) {
    // Emptied before the box is hidden. Should hiding it report a lost focus, the nested call
    // finds nothing to end; otherwise Escape would end up accepting the text.
    const std::optional<PropertyRow> row = std::exchange(edited_, std::nullopt);
    if (!row) return;
    editor_.SetVisible(false);
    // For differing values the box opens empty, and leaving it empty counts as no change.
    if (const std::wstring text = editor_.GetWindowText(); accept && text != row->value.value_or(L""))
        Apply(row->property, text);
}

void PropertyPalette::Apply(const PaletteProperty& property, const std::wstring& value) {
    if (!SetCommonProperty(entities_, property, value)) {
        MessageBox(Format(L"Свойству \"%s\" нельзя задать значение \"%s\".", property.name, value), MB_ICONERROR);
    }
    isStale_ = true;
}
