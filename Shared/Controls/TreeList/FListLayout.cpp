// The tree-list: keeping the list view's lines in step with the rows, and where the parts of a cell lie.
#include <utility>

#include "Platform/Windows/Graphics/Font.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/Log.h"

namespace {

constexpr int kRowPadding = 4;
constexpr int kFittedTextMargin = 11;
constexpr int kFittedCaptionMargin = 20;
constexpr int kNarrowestFittedColumn = 30;
constexpr int kScrollMargin = 10;

}  // namespace

void CFListCtrl::ShowFRow(POSITION row, bool show, bool renumber) {
    const XFList_Row* found = FindRow(row);
    if (!found || show != FListRows::IsShown(*found)) return;
    LinesChanged();
    if (renumber) UpdateLines();
}

void CFListCtrl::SetFRedraw(bool redraw, bool reset) {
    redrawHeld_ = reset ? 0 : std::max(redrawHeld_ + (redraw ? -1 : 1), 0);
    SendMessage(WM_SETREDRAW, redrawHeld_ == 0);
}

// While redrawing is held back, the update waits; it is asked for again when it is let go.
void CFListCtrl::OnSetRedraw(bool redraw) {
    if (redraw && updateIsPending_ && IsWindow()) PostMessage(kUpdateViewMessage);
}

int CFListCtrl::GetFRowHeight(bool actual) const {
    LogDebug("CFListCtrl::GetFRowHeight");
    if (actual && !rows_.Lines().empty() && IsWindow()) return GetItemRect(0).Height();
    return GetItemHeight();
}

void CFListCtrl::LinesChanged() {
    linesAreStale_ = true;
    ContentChanged();
}

void CFListCtrl::ContentChanged() {
    if (updateIsPending_ || !IsWindow()) return;
    updateIsPending_ = true;
    Invalidate();
    PostMessage(kUpdateViewMessage);
}

void CFListCtrl::UpdateLines() {
    if (!std::exchange(linesAreStale_, false)) return;
    std::vector<LPARAM> lines;
    lines.reserve(rows_.Lines().size());
    for (const XFList_Row* row : rows_.Lines()) lines.push_back(row->handle.Value());
    SetItems(std::move(lines));
}

void CFListCtrl::UpdateView() {
    if (redrawHeld_ > 0 || !std::exchange(updateIsPending_, false)) return;
    UpdateLines();
    if (HasStyle(LVS_NOCOLUMNHEADER) && GetFColumnCount() == 1) UpdateFColumnWidth(0);
    if (CWnd* editor = GetEditor()) editor->MoveWindow(EditorRect());
    Invalidate();
}

void CFListCtrl::OnSize(CSize size) {
    CListCtrl::OnSize(size);
    ContentChanged();
}

void CFListCtrl::SetFRowLineCount(int lines) {
    linesPerRow_ = std::max(lines, 1);
    UpdateLayout();
}

int CFListCtrl::GetItemHeight() const {
    return GetFont().LineHeight() * linesPerRow_ + kRowPadding;
}

int CFListCtrl::SquareSize() const {
    return GetFont().LineHeight() + kRowPadding;
}

CFont CFListCtrl::RowFont(const XFList_Row& row) const {
    CFont font = GetFont();
    font.bold |= row.bold;
    font.italic |= row.italic;
    return font;
}

CRect CFListCtrl::GetFRect(POSITION row, int column, FListPart part) {
    UpdateLines();
    switch (part) {
        case FLRC_FROW: return GetItemRect(GetFRowListIndex(row));
        case FLRC_FROW_TOP:
            LogDebug("CFListCtrl::GetFRect", L"FLRC_FROW_TOP");
            return GetItemRect(GetTopIndex());
        case FLRC_FROWS: {
            CRect rows = GetItemRect(GetTopIndex());
            const int lines = std::min(LastLine() + 1 - GetTopIndex(), GetCountPerPage() + 1);
            if (rows.IsRectEmpty() || lines <= 0) return {};
            rows.bottom = rows.top + lines * rows.Height();
            return rows;
        }
        case FLRC_FCOLUMN: return IsColumn(column) ? GetColumnRect(column) : CRect();
        default: break;
    }
    const CRect cell = GetSubItemRect(GetFRowListIndex(row), column);
    return cell.IsRectEmpty() ? CRect() : PartOfCell(row, column, cell, part);
}

CRect CFListCtrl::PartOfCell(POSITION row, int column, CRect cell, FListPart part) const {
    if (part == FLRC_FITEM) return cell;
    const int side = SquareSize();
    const bool inTree = column == treeColumn_;
    if (inTree && !(style_ & FLS_NOINDENT)) cell.left += (GetFRowLevel(row) - 1) * side;
    if (part == FLRC_FITEM_CONTENT) return cell;

    const int kind = CellKind(row, column);
    const bool hasImage = GetFItemImage(row, column) >= 0 && GetImageList().GetImageCount() > 0;
    const std::pair<FListPart, bool> squares[] = {
        {FLRC_FITEM_TREEBUTTON, inTree}, {FLRC_FITEM_CHECKBOX, kind & FLCP_CHECKBOX}, {FLRC_FITEM_IMAGE, hasImage}};
    for (const auto& [square, isPresent] : squares) {
        if (part == square) return isPresent ? CRect(cell.TopLeft(), CSize{side, side}) : CRect();
        if (isPresent) cell.left += side;
    }
    if (part == FLRC_FITEM_CONTROL) return cell;

    const bool hasButton = (kind & FLCP_BUTTON) && IsFocusCell(row, column) && cell.Width() > side;
    if (hasButton) cell.right -= side;
    if (part == FLRC_FITEM_TEXT) return cell;
    if (part != FLRC_FITEM_BUTTON || !hasButton) return {};
    return {CPoint{cell.right, cell.top}, CSize{side, side}};
}

CFListCtrl::CellPlace CFListCtrl::HitTest(CPoint point) {
    UpdateLines();
    const int column = ColumnFromPoint(point);
    return column < 0 ? CellPlace() : CellPlace{RowOnLine(LineFromPoint(point)), column};
}

void CFListCtrl::UpdateFColumnWidth(int column) {
    // -1 names the only column of a list without a header.
    if (column == -1 && HasStyle(LVS_NOCOLUMNHEADER) && GetFColumnCount() == 1) column = 0;
    if (linesPerRow_ > 1 || !IsColumn(column)) return;
    int width = 0;
    if (!HasStyle(LVS_NOCOLUMNHEADER)) width = GetFont().TextExtent(columns_[column].text).cx + kFittedCaptionMargin;
    const CRect anyCell{0, 0, 1000, GetItemHeight()};
    for (const XFList_Row* row : rows_.Lines()) {
        const int decoration = anyCell.Width() - PartOfCell(row->handle, column, anyCell, FLRC_FITEM_TEXT).Width();
        width = std::max(width, decoration + RowFont(*row).TextExtent(row->cells[column].text).cx + kFittedTextMargin);
    }
    if (width > 0) SetColumnWidth(column, std::max(width, kNarrowestFittedColumn));
}

bool CFListCtrl::EnsureVisible(POSITION row, int column) {
    if (!IsFRowVisible(row)) return false;
    UpdateLines();
    if (!CListCtrl::EnsureVisible(GetFRowListIndex(row)) || !IsColumn(column)) return false;

    const CRect view = GetViewRect();
    const CRect cell = GetColumnRect(column);
    const int toLeftEdge = cell.left - view.left - kScrollMargin;
    int shift = 0;
    if (cell.left < view.left) shift = toLeftEdge;
    if (cell.right > view.right) shift = std::min(cell.right - view.right + kScrollMargin, toLeftEdge);
    ScrollTo(GetTopIndex(), GetHorizontalOffset() + shift);
    return true;
}
