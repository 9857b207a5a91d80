// The tree-list: its colours and the painting of its cells.
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/Log.h"

namespace {

// Settles the list's colours and paints its cells. For each row, DrawItem passes the cells that
// touch the clip box to DrawFItem, which builds a cell in a shared memory bitmap and copies it to
// the target. The parts of a cell come from DrawCellElement, which DrawElement also uses to draw a
// single part for a caller. The background has to come first, as it covers what the bitmap held
// before and sets the colour for the text.
constexpr COLORREF kTreeBoxFrame = RGB(172, 168, 153);
constexpr COLORREF kTreeBoxFill = RGB(255, 255, 255);
constexpr COLORREF kTreeBoxSign = RGB(0, 0, 0);

// The two excluded values are markers that GetColor has to resolve, not colours to paint with.
bool IsOwnColor(COLORREF color) {
    return color != FLCOLOR_DEFAULT && color != FLCOLOR_HIGHLIGHT;
}

void Assign(FListColors& colors, COLORREF text, COLORREF background) {
    // The markers for default and highlight are stored like colours and resolved at painting; only
    // "no change" is skipped.
    if (text != FLCOLOR_NOCHANGE) colors.text = text;
    if (background != FLCOLOR_NOCHANGE) colors.background = background;
}

// Nothing as the result means that the window has no colour of its own. Both the default and the
// highlight marker lead there, as the window's colours cannot hold a marker.
std::optional<COLORREF> Changed(std::optional<COLORREF> present, COLORREF wanted) {
    if (wanted == FLCOLOR_NOCHANGE) return present;
    return IsOwnColor(wanted) ? std::optional(wanted) : std::nullopt;
}

unsigned TextAlignment(ColumnFormat format) {
    if (format == LVCFMT_CENTER) return DT_CENTER;
    return format == LVCFMT_RIGHT ? DT_RIGHT : DT_LEFT;
}

void DrawCellButton(CDC dc, const CRect& square, int kind) {
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    // The plus wins over the list arrow when a kind has both bits.
    if ((kind & FLCP_LIST) && !(kind & FLCP_PLUS)) return dc.DrawFrameControl(square, FrameControl::kScrollDown);
    dc.DrawFrameControl(square, FrameControl::kPushButton);
    if (kind & FLCP_PLUS) {
        const CPoint center = square.CenterPoint();
        // The bars are two pixels thick and stop four short of the edges. In a square from 0 to 16
        // the centre is 8, so this one spans 4 to 12 across and 7 to 9 down.
        dc.FillRect({square.left + 4, center.y - 1, square.right - 4, center.y + 1}, ink);
        dc.FillRect({center.x - 1, square.top + 4, center.x + 1, square.bottom - 4}, ink);
    } else {
        dc.SetTextColor(ink);
        dc.DrawText(L"...", square, DT_CENTER | DT_SINGLELINE);
    }
}

}  // namespace

void CFListCtrl::SetTreeButtonImages(int collapsed, int expanded) {
    collapsedImage_ = collapsed;
    expandedImage_ = expanded;
    Invalidate();
}

void CFListCtrl::GetTreeButtonImages(int* collapsed, int* expanded) const {
    if (collapsed) *collapsed = collapsedImage_;
    if (expanded) *expanded = expandedImage_;
}

void CFListCtrl::SetColor(int scope, POSITION row, int column, COLORREF text, COLORREF background) {
    // The scopes are tested in this order and only the first match is applied: a row scope
    // combined with the focus scope changes the row alone.
    if (scope & FLCF_CONTROL) {
        // The present colours are passed in so that "no change" can hand them back.
        SetWindowColors(Changed(GetWindowTextColor(), text), Changed(GetWindowBackColor(), background));
    } else if (scope & FLCF_COLUMN) {
        if (IsColumn(column)) Assign(columns_[column].colors, text, background);
    } else if (scope & FLCF_ROW) {
        if (XFList_Row* found = RowToChange(row)) Assign(found->colors, text, background);
    } else if (scope & FLCF_SELECTION) {
        Assign(selectionColors_, text, background);
    } else if (scope & FLCF_FOCUS) {
        Assign(focusColors_, text, background);
    } else {
        return;
    }
    Invalidate();
}

COLORREF CFListCtrl::GetColor(FListColorKind kind, POSITION row, int column) const {
    const bool isText = kind == FLCL_TEXT;
    COLORREF color = FLCOLOR_DEFAULT;
    // While an editor is open, the background of its cell is the list's plain one, so no highlight
    // shows around the editor.
    if (IsFocusCell(row, column)) color = editor_ && !isText ? GetBkColor() : focusColors_.Of(kind);
    // In row selection the first column alone takes the selection colours, unless the list view's
    // full-row style extends them to the whole line.
    const bool marksRow = (IsRowSelect() && column == 0) || (GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    // The focus colours go first, and the selection colours count only where those are left at
    // default. The test of `row` keeps an empty row from matching an empty focus.
    if (color == FLCOLOR_DEFAULT && row && row == focusRow_ && marksRow) color = selectionColors_.Of(kind);
    // A highlight marker can come only from the focus or selection colours here; those of rows and
    // columns are passed over below.
    if (color == FLCOLOR_HIGHLIGHT) return GetSysColor(isText ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT);
    if (color != FLCOLOR_DEFAULT) return color;

    // The row's colour goes before the column's, and the column's before the list's. Text and
    // background are settled separately, so a row that sets only its background still takes the
    // text colour of its column.
    if (const XFList_Row* found = FindRow(row); found && IsOwnColor(found->colors.Of(kind)))
        return found->colors.Of(kind);
    if (IsColumn(column) && IsOwnColor(columns_[column].colors.Of(kind))) return columns_[column].colors.Of(kind);
    return isText ? GetTextColor() : GetBkColor();
}

void CFListCtrl::OnPaint(CDC& dc) {
    // Changes to the rows are held back until they are to be seen, so they are brought in before
    // the base class paints the lines.
    UpdateView();
    CListCtrl::OnPaint(dc);
}

void CFListCtrl::DrawBackground(CDC& dc) {
    OnEraseBkgnd(dc);
}

// What no row covers takes the colour of its column.
bool CFListCtrl::OnEraseBkgnd(CDC& dc) {
    CListCtrl::DrawBackground(dc);
    // The base class has filled the background by now, and the columns go over it. The empty row
    // given to GetColor leaves just the colours of the column and the list.
    for (int column = 0; column < GetFColumnCount(); ++column)
        dc.FillRect(GetColumnRect(column), GetColor(FLCL_BACKGROUND, {}, column));
    return true;
}

void CFListCtrl::DrawItem(const DRAWITEMSTRUCT& item) {
    // The item data of a line is the handle of its row. If no row has that handle, the loop does
    // not start and nothing is drawn.
    const XFList_Row* row = FindRow(POSITION(item.itemData));
    for (int column = 0; row && column < GetFColumnCount(); ++column) {
        const CRect cell = GetSubItemRect(item.itemID, column);
        // Cells outside the clip box are skipped, which saves composing them in the bitmap when
        // only part of a line is repainted.
        if (!(cell & item.dc.GetClipBox()).IsRectEmpty()) DrawFItem(item.dc, *row, column, cell);
    }
}

// The cell is drawn at the origin of the bitmap, which grows to the largest cell asked for, with the target's font.
CDC CFListCtrl::UpdateMemDC(const CDC& target, const CRect& rect) {
    const CSize size = memoryBitmap_.Size();
    // A new bitmap has exactly the size of the cell, not the larger of both sizes. After a cell of
    // 100 by 20, one of 50 by 30 leaves a bitmap 50 wide. A smaller cell reuses the bitmap with
    // the old pixels still in it.
    if (memoryBitmap_.IsEmpty() || rect.Width() > size.cx || rect.Height() > size.cy)
        memoryBitmap_ = CBitmap(rect.Size());
    CDC memory(memoryBitmap_);
    memory.SetFont(target.GetFont());
    return memory;
}

// Each cell is made whole in a bitmap of its own and then copied, so a line never shows half drawn.
void CFListCtrl::DrawFItem(CDC target, const XFList_Row& row, int column, const CRect& cellRect) {
    // The order is that of painting, so later parts lie over earlier ones.
    constexpr FListElement kCellElements[] = {FLDR_FITEM_BACKGROUND, FLDR_FITEM_TEXT,   FLDR_FITEM_TREEBUTTON,
                                              FLDR_FITEM_CHECKBOX,   FLDR_FITEM_IMAGE,  FLDR_FITEM_BUTTON,
                                              FLDR_FITEM_FRAME};
    CDC dc = UpdateMemDC(target, cellRect);
    const CRect cell{CPoint{}, cellRect.Size()};
    dc.IntersectClipRect(cell);
    for (const FListElement element : kCellElements) DrawCellElement(element, dc, row, column, cell);
    // BitBlt is given no size, and the bitmap may be larger than the cell. For a cell 60 wide in a
    // bitmap 200 wide, this clip keeps the other 140 columns of pixels off the neighbouring cells.
    target.IntersectClipRect(cellRect);
    target.BitBlt(cellRect.TopLeft(), memoryBitmap_);
}

bool CFListCtrl::DrawElement(FListElement element, CDC& dc, POSITION row, int column, CRect* rect) {
    switch (element) {
        case FLDR_BACKGROUND:
            if (rect) *rect = GetClientRect();
            return OnEraseBkgnd(dc);
        // The picture is made again whole, the rows' lines over the columns' colours.
        case FLDR_UNDERHEADER:
        case FLDR_FCOLUMN_BACKGROUND:
            if (rect) *rect = element == FLDR_UNDERHEADER ? GetViewRect() : GetColumnRect(column);
            Invalidate();
            return true;
        default: break;
    }
    // This test needs the values of the cell elements to lie together, with the background first
    // and the frame last.
    if (element < FLDR_FITEM_BACKGROUND || element > FLDR_FITEM_FRAME) {
        LogDebug("CFListCtrl::DrawElement", L"ASSERT");
        return true;
    }
    const XFList_Row* found = FindRow(row);
    if (!found || !IsColumn(column)) return false;
    // Only the size of the cell is taken; its place in the list is dropped, as the caller's
    // context has the cell at its origin.
    const CRect cell{CPoint{}, GetFRect(row, column, FLRC_FITEM).Size()};
    const std::optional<CRect> drawn = DrawCellElement(element, dc, *found, column, cell);
    if (drawn && rect) *rect = *drawn;
    return drawn.has_value();
}

// In the cell's own coordinates. Nothing when the element does not apply to the cell.
std::optional<CRect> CFListCtrl::DrawCellElement(FListElement element, CDC& dc, const XFList_Row& row, int column,
                                                 const CRect& cell) const {
    // The column is not checked here, so callers must pass an existing one.
    const XFList_Item& item = row.cells[column];
    const auto part = [&](FListPart which) { return PartOfCell(row.handle, column, cell, which); };
    switch (element) {
        case FLDR_FITEM_BACKGROUND:
            dc.FillRect(cell, GetColor(FLCL_BACKGROUND, row.handle, column));
            // The text colour is set with the background and not with the text. Drawing the text
            // element alone uses whatever colour the context has.
            dc.SetTextColor(GetColor(FLCL_TEXT, row.handle, column));
            return cell;
        case FLDR_FITEM_TREEBUTTON: {
            // A row without children has nothing to expand, so it gets no button even in the tree
            // column.
            if (column != treeColumn_ || !row.firstChild) return std::nullopt;
            const CRect square = part(FLRC_FITEM_TREEBUTTON);
            DrawTreeButton(dc, row, square);
            return square;
        }
        case FLDR_FITEM_CHECKBOX: {
            const CRect square = part(FLRC_FITEM_CHECKBOX);
            if (square.IsRectEmpty()) return std::nullopt;
            DrawCheckBox(dc, item, square);
            return square;
        }
        case FLDR_FITEM_IMAGE: {
            const CRect square = part(FLRC_FITEM_IMAGE);
            if (square.IsRectEmpty()) return std::nullopt;
            DrawImage(dc, item.image, square);
            return square;
        }
        case FLDR_FITEM_BUTTON: {
            const CRect square = part(FLRC_FITEM_BUTTON);
            if (square.IsRectEmpty()) return std::nullopt;
            CDC plain = dc;  // the row's font is the text's only
            plain.SetFont(GetFont());
            DrawCellButton(plain, square, GetProfileKind(item.profile));
            return square;
        }
        case FLDR_FITEM_TEXT: {
            CRect textRect = part(FLRC_FITEM_TEXT);
            // In a row that is highlighted as a whole, nothing else tells which cell the keys act on: the dotted
            // frame of the keyboard focus says so while the list has it. A solid frame would pass for an editor that
            // stays open.
            if (IsFocusCell(row.handle, column) && !editor_ && HasFocus())
                dc.DrawFocusRect({textRect.left + 1, textRect.top + 1, textRect.right - 1, textRect.bottom - 1});
            // The focus frame above uses the rectangle before this inset. For a part of 100 by 20
            // at the origin, the frame runs from (1, 1) to (99, 19) and the text from (3, 1) to
            // (97, 18). The inset rectangle is also the one returned.
            textRect.DeflateRect(3, 1, 3, 2);
            const unsigned wrapping = linesPerRow_ > 1 ? DT_WORDBREAK : DT_SINGLELINE | DT_END_ELLIPSIS;
            dc.SetFont(RowFont(row));
            // Without DT_NOPREFIX an ampersand in the text would be taken as the mark of an
            // underlined letter.
            dc.DrawText(item.text, textRect, TextAlignment(columns_[column].format) | wrapping | DT_NOPREFIX);
            return textRect;
        }
        // The list view draws the grid lines between the cells itself.
        default: return std::nullopt;
    }
}

void CFListCtrl::DrawTreeButton(CDC& dc, const XFList_Row& row, const CRect& square) const {
    // A collapsed picture outside the image list, -1 included, leads to the built-in box.
    if (collapsedImage_ >= 0 && collapsedImage_ < GetImageList().GetImageCount())
        return DrawImage(dc, row.collapsed ? collapsedImage_ : expandedImage_, square);
    const auto [x, y] = square.CenterPoint();
    // The box is nine pixels wide, so that the sign has a middle pixel: around x = 10 it spans 6
    // to 15, and the horizontal line runs from 8 to 13.
    const CRect box{x - 4, y - 4, x + 5, y + 5};
    dc.FillRect(box, kTreeBoxFill);
    dc.FrameRect(box, kTreeBoxFrame);
    dc.DrawLine({box.left + 2, y}, {box.right - 2, y}, kTreeBoxSign);
    // The second line turns the minus of an expanded row into the plus of a collapsed one.
    if (row.collapsed) dc.DrawLine({x, box.top + 2}, {x, box.bottom - 2}, kTreeBoxSign);
}

void CFListCtrl::DrawCheckBox(CDC& dc, const XFList_Item& item, const CRect& square) const {
    const XFList_ControlProfile& profile = Profile(item.profile);
    // The place in this table is the check state: 0 is off, 1 is on and 2 is the third state.
    const std::pair<int, unsigned> looks[] = {{profile.imageOff, DFCS_FLAT},
                                              {profile.imageOn, DFCS_FLAT | DFCS_CHECKED},
                                              {profile.imageThird, DFCS_CHECKED | DFCS_INACTIVE}};
    // Other states are clamped to the nearest one, so -5 draws as off and 7 as the third.
    const auto [image, state] = looks[std::clamp(item.check, 0, 2)];
    if (image >= 0) return DrawImage(dc, image, square);
    CRect box = square;
    box.DeflateRect(2, 2);
    dc.DrawFrameControl(box, FrameControl::kCheckBox, state);
}

void CFListCtrl::DrawImage(CDC& dc, int image, const CRect& square) const {
    const CImageList& images = GetImageList();
    // The picture starts at the left edge and is centred in height: 16 pixels in a square of 20
    // start 2 below its top. One of 24 would start 2 above it.
    images.Draw(dc, image, {square.left, square.top + (square.Height() - images.GetImageSize().cy) / 2});
}
