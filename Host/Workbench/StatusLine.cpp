/*
 * Shows the editor's state as a row of cells, each with its text, place and click handlers.
 * Update() builds the cells afresh, lays them out and asks for a repaint only when they look
 * different. Painting, tooltips and clicks read nothing but the stored cells, so they agree on
 * where each cell is.
 */
#include "Host/Workbench/StatusLine.h"

#include "Host/Workbench/DrawingView.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Open.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/StatusBar.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/Format.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

namespace {

constexpr int kPadding = 10;
constexpr int kCursorWidth = 170;
constexpr COLORREF kOnColor = RGB(204, 228, 247);

bool IsIdle() {
    return CurrentlyExpectedInput() == ExpectedInput::kCommand;
}

}  // namespace

void StatusLine::ToggleOrtho() {
    gcedSetVar(L"ORTHOMODE", gcedGetVarInt(L"ORTHOMODE") ? 0 : 1);
}

std::vector<StatusLine::Cell> StatusLine::LayoutCells() {
    std::vector<Cell> cells;
    if (!curDoc()) return cells;
    const GcDbDatabase& drawing = *curDoc()->database();
    for (const GcDbObjectId id : LayoutIds(drawing)) {
        const std::wstring name = Peek<GcDbLayout>(id)->layoutName();
        // The handler keeps the layout's name and asks again for the current drawing, since that
        // may have changed or closed before the click.
        const auto activate = [name](CPoint) {
            if (IsIdle() && curDoc()) curDoc()->setCurrentLayout(name);
        };
        cells.push_back({.text = ShownLayoutName(name),
                         .isOn = id == CurrentLayoutId(drawing),
                         .onLeftButton = activate});
    }
    return cells;
}

std::vector<StatusLine::Cell> StatusLine::StateCells() {
    std::wstring place;
    if (const auto cursor = view_.Cursor()) {
        // The cursor is held in world coordinates but shown in the user's coordinate system.
        const GcGePoint3d point = gcedTrans(*cursor, kWcs, kUcs);
        place = Format(L"%.2f, %.2f", point.x, point.y);
    }
    // The first cell keeps its minimum width even when the cursor is outside and the text is
    // empty, so its neighbours stay put. The two switches do not ask IsIdle(), so they work in the
    // middle of a command, unlike the panes below.
    std::vector<Cell> cells{
        {.text = place, .minWidth = kCursorWidth},
        {L"ОРТО", gcedGetVarInt(L"ORTHOMODE") != 0, L"Только по горизонтали и вертикали (F8)", 0,
         [](CPoint) { ToggleOrtho(); }},
        {L"ПРИВЯЗКА", view_.snapIsOn, L"Привязка к конечным точкам (F3)", 0,
         [this](CPoint) { view_.snapIsOn = !view_.snapIsOn; }},
    };
    for (GcPane* pane : gcedGetApplicationStatusBar().Panes()) {
        cells.push_back({pane->GetText(), false, pane->GetToolTipText(), pane->GetMinWidth(),
                         [pane](CPoint point) { IsIdle() ? pane->OnLButtonDown(point) : void(); },
                         [pane](CPoint point) { IsIdle() ? pane->OnRButtonDown(point) : void(); }});
    }
    return cells;
}

void StatusLine::Update() {
    const CSize size = GetClientRect().Size();
    const auto widthOf = [this](const Cell& cell) {
        // The padding comes on top of the minimum: an empty cursor cell is 170 + 20 = 190 wide.
        return std::max(GetFont().TextExtent(cell.text).cx, cell.minWidth) + 2 * kPadding;
    };
    std::vector<Cell> cells = LayoutCells();
    int x = 0;
    for (Cell& cell : cells) {
        cell.rect = {x, 1, x + widthOf(cell), size.cy};
        x = cell.rect.right;
    }
    std::vector<Cell> state = StateCells();
    x = size.cx;
    // Laid out from the right edge inwards. In a bar 1000 wide, a last cell of 80 takes 920 to
    // 1000, and one of 190 before it takes 730 to 920.
    for (auto cell = state.rbegin(); cell != state.rend(); ++cell) {
        cell->rect = {x - widthOf(*cell), 1, x, size.cy};
        x = cell->rect.left;
        cells.push_back(std::move(*cell));
    }
    if (cells != cells_) Invalidate();
    // Stored even when nothing is repainted: the comparison leaves out tips and handlers, and
    // those may be new.
    cells_ = std::move(cells);
}

void StatusLine::OnPaint(CDC& dc) {
    for (const Cell& cell : cells_) {
        dc.FillRect(cell.rect, cell.isOn ? kOnColor : GetSysColor(COLOR_BTNFACE));
        dc.DrawLine(cell.rect.TopLeft(), {cell.rect.left, cell.rect.bottom}, GetSysColor(COLOR_3DLIGHT));
        dc.DrawText(cell.text, cell.rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

// A copy, for a handler may run long enough for the cells to be made anew.
StatusLine::Cell StatusLine::CellAt(CPoint point) const {
    // In a narrow bar the two groups overlap, and later cells are painted over earlier ones.
    // Searching from the back finds the cell that is seen on top.
    const auto found =
        std::find_if(cells_.rbegin(), cells_.rend(), [&](const Cell& cell) { return cell.rect.PtInRect(point); });
    // An empty cell has no tip and no handlers, so callers need no case for a miss.
    return found == cells_.rend() ? Cell{} : *found;
}

std::wstring StatusLine::GetToolTipAt(CPoint point) const {
    return CellAt(point).tip;
}

void StatusLine::OnLButtonDown(UINT, CPoint point) {
    if (const Cell cell = CellAt(point); cell.onLeftButton) cell.onLeftButton(ClientToScreen(point));
}

void StatusLine::OnRButtonDown(UINT, CPoint point) {
    if (const Cell cell = CellAt(point); cell.onRightButton) cell.onRightButton(ClientToScreen(point));
}
