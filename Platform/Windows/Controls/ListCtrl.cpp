#include "Platform/Windows/Controls/ListCtrl.h"

#include "Platform/Windows/Controls/ScrollBar.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

namespace {

constexpr int kVerticalBarId = 0xE802;
constexpr int kHorizontalBarId = 0xE803;
constexpr int kLinesPerWheelStep = 3;
constexpr int kHorizontalStep = 16;

// Shows a part of the list in `rect`, or hides it when that is empty.
void Place(CWnd& part, const CRect& rect) {
    const bool shown = !rect.IsRectEmpty();
    if (shown && part.GetRectInParent() != rect) part.MoveWindow(rect);
    if (part.HasStyle(WS_VISIBLE) != shown) part.SetVisible(shown);
}

}  // namespace

struct CListCtrl::Data : ControlState {
    std::vector<LPARAM> lines;
    CRect view;
    ScrollInfo vertical;    // in lines
    ScrollInfo horizontal;  // in pixels
    int wheelRest = 0;      // a touch pad sends fractions of a step
    UINT extendedStyle = 0;
    CImageList images;
};

void CListCtrl::PreSubclassWindow() {
    if (!GetDlgItem(kHeaderId)) {
        CreateOwned(std::make_unique<CScrollBar>(), WS_CHILD | SBS_VERT, {}, this, kVerticalBarId);
        CreateOwned(std::make_unique<CScrollBar>(), WS_CHILD | SBS_HORZ, {}, this, kHorizontalBarId);
        CreateOwned(std::make_unique<CHeaderCtrl>(), WS_CHILD, {}, this, kHeaderId);
    }
    UpdateLayout();
}

int CListCtrl::InsertColumn(int column, std::wstring_view text, ColumnFormat format, int width) {
    return GetHeaderCtrl().InsertItem(column, {std::wstring(text), width, format});
}

void CListCtrl::SetColumnWidth(int column, int width) {
    HeaderItem item = GetHeaderCtrl().GetItem(column);
    item.width = width;
    GetHeaderCtrl().SetItem(column, std::move(item));
}

int CListCtrl::GetItemCount() const {
    return static_cast<int>(State<Data>().lines.size());
}

int CListCtrl::InsertItem(int line, LPARAM data) {
    if (!IsLine(line)) line = GetItemCount();
    std::vector<LPARAM>& lines = State<Data>().lines;
    lines.insert(lines.begin() + line, data);
    UpdateLayout();
    return line;
}

void CListCtrl::DeleteItem(int line) {
    if (!IsLine(line)) return;
    std::vector<LPARAM>& lines = State<Data>().lines;
    lines.erase(lines.begin() + line);
    UpdateLayout();
}

void CListCtrl::SetItems(std::vector<LPARAM> lines) {
    State<Data>().lines = std::move(lines);
    UpdateLayout();
}

LPARAM CListCtrl::GetItemData(int line) const {
    return IsLine(line) ? State<Data>().lines[line] : 0;
}

int CListCtrl::GetItemHeight() const {
    return GetFont().LineHeight() + 4;
}

CRect CListCtrl::GetViewRect() const {
    return State<Data>().view;
}

CRect CListCtrl::GetItemRect(int line) const {
    if (!IsLine(line)) return {};
    const CRect view = GetViewRect();
    const int height = GetItemHeight();
    return {CPoint{view.left - GetHorizontalOffset(), view.top + (line - GetTopIndex()) * height},
            CSize{GetHeaderCtrl().GetTotalWidth(), height}};
}

CRect CListCtrl::GetSubItemRect(int line, int column) const {
    if (!IsLine(line) || column < 0 || column >= GetColumnCount()) return {};
    const CRect across = GetItemRect(line);
    const CRect down = GetColumnRect(column);
    return {down.left, across.top, down.right, across.bottom};
}

CRect CListCtrl::GetColumnRect(int column) const {
    const CRect view = GetViewRect();
    const CRect item = GetHeaderCtrl().GetItemRect(column);
    return {view.left + item.left, view.top, view.left + item.right, view.bottom};
}

int CListCtrl::LineFromPoint(CPoint point) const {
    const CRect view = GetViewRect();
    const int line = GetTopIndex() + (point.y - view.top) / GetItemHeight();
    return view.PtInRect(point) && IsLine(line) ? line : -1;
}

int CListCtrl::ColumnFromPoint(CPoint point) const {
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (GetColumnRect(column).PtInRect(point)) return column;
    }
    return -1;
}

CRect CListCtrl::InsideBorder() const {
    CRect rect = GetClientRect();
    rect.DeflateRect(1, 1);
    return rect;
}

int CListCtrl::HeaderHeight() const {
    return HasStyle(LVS_NOCOLUMNHEADER) ? 0 : GetHeaderCtrl().GetPreferredHeight();
}

void CListCtrl::UpdateLayout() {
    if (!IsWindow()) return;
    const CRect inside = InsideBorder();
    const int lineHeight = GetItemHeight();
    const int count = GetItemCount();
    const int width = GetHeaderCtrl().GetTotalWidth();

    // Either bar takes room and so may call for the other.
    CRect view = inside;
    view.top += HeaderHeight();
    for (int pass = 0; pass < 2; ++pass) {
        if (count > view.Height() / lineHeight) view.right = inside.right - GetSystemMetrics(SM_CXVSCROLL);
        if (width > view.Width()) view.bottom = inside.bottom - GetSystemMetrics(SM_CYHSCROLL);
    }

    Data& data = State<Data>();
    data.view = view;
    data.vertical = {count, std::max(view.Height() / lineHeight, 1), data.vertical.position};
    data.horizontal = {width, std::max(view.Width(), 0), data.horizontal.position};
    Place(GetHeaderCtrl(), {inside.left, inside.top, inside.right, view.top});
    Place(Item(kVerticalBarId), {view.right, view.top, inside.right, view.bottom});
    Place(Item(kHorizontalBarId), {inside.left, view.bottom, view.right, inside.bottom});
    ScrollTo(data.vertical.position, data.horizontal.position);
}

int CListCtrl::GetTopIndex() const {
    return State<Data>().vertical.position;
}

int CListCtrl::GetCountPerPage() const {
    return std::max(State<Data>().vertical.page, 1);
}

int CListCtrl::GetHorizontalOffset() const {
    return State<Data>().horizontal.position;
}

void CListCtrl::ScrollTo(int topIndex, int horizontalOffset) {
    Data& data = State<Data>();
    data.vertical.position = std::clamp(topIndex, 0, data.vertical.MaxPosition());
    data.horizontal.position = std::clamp(horizontalOffset, 0, data.horizontal.MaxPosition());
    Item<CScrollBar>(kVerticalBarId).SetScrollInfo(data.vertical);
    Item<CScrollBar>(kHorizontalBarId).SetScrollInfo(data.horizontal);
    GetHeaderCtrl().SetScrollOffset(data.horizontal.position);
    Invalidate();
}

bool CListCtrl::EnsureVisible(int line) {
    if (!IsLine(line)) return false;
    ScrollTo(std::clamp(GetTopIndex(), line - GetCountPerPage() + 1, line), GetHorizontalOffset());
    return true;
}

UINT CListCtrl::GetExtendedStyle() const {
    return State<Data>().extendedStyle;
}

void CListCtrl::SetExtendedStyle(UINT style) {
    State<Data>().extendedStyle = style;
    Invalidate();
}

const CImageList& CListCtrl::GetImageList() const {
    return State<Data>().images;
}

void CListCtrl::SetImageList(CImageList images) {
    State<Data>().images = std::move(images);
    Invalidate();
}

COLORREF CListCtrl::GetBkColor() const {
    return GetWindowBackColor().value_or(GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
}

COLORREF CListCtrl::GetTextColor() const {
    return GetWindowTextColor().value_or(GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
}

void CListCtrl::OnSetFont() {
    GetHeaderCtrl().SetFont(GetFont());
    UpdateLayout();
}

void CListCtrl::OnPaint(CDC& dc) {
    dc.FillRect(GetClientRect(), GetSysColor(COLOR_BTNFACE));
    dc.FrameRect(GetClientRect(), GetSysColor(COLOR_BTNSHADOW));

    CDC view = dc;
    view.IntersectClipRect(GetViewRect());
    view.SetFont(GetFont());
    view.SetTextColor(GetTextColor());
    DrawBackground(view);
    const int end = std::min(GetTopIndex() + GetCountPerPage() + 1, GetItemCount());
    for (int line = GetTopIndex(); line < end; ++line) {
        CDC lineDc = view;
        DrawItem({lineDc, GetItemRect(line), GetDlgCtrlID(), line, 0, GetItemData(line)});
    }
    if (GetExtendedStyle() & LVS_EX_GRIDLINES) DrawGrid(view);
}

void CListCtrl::DrawBackground(CDC& dc) {
    dc.FillRect(GetViewRect(), GetBkColor());
}

void CListCtrl::DrawGrid(CDC& dc) const {
    const COLORREF color = GetSysColor(COLOR_3DLIGHT);
    const CRect view = GetViewRect();
    const int height = GetItemHeight();
    for (int y = view.top + height; y <= view.bottom; y += height)
        dc.FillRect({view.left, y - 1, view.right, y}, color);
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int x = GetColumnRect(column).right;
        dc.FillRect({x - 1, view.top, x, view.bottom}, color);
    }
}

void CListCtrl::OnMouseWheel(UINT flags, int delta, CPoint) {
    Data& data = State<Data>();
    const int turned = data.wheelRest + delta * kLinesPerWheelStep;
    const int lines = turned / WHEEL_DELTA;
    data.wheelRest = turned % WHEEL_DELTA;
    if (flags & MK_SHIFT) {
        ScrollTo(GetTopIndex(), GetHorizontalOffset() - lines * kHorizontalStep);
    } else {
        ScrollTo(GetTopIndex() - lines, GetHorizontalOffset());
    }
}

void CListCtrl::OnHScroll(int code, int position, CWnd*) {
    ScrollTo(GetTopIndex(), State<Data>().horizontal.After(code, position, kHorizontalStep));
}

void CListCtrl::OnVScroll(int code, int position, CWnd*) {
    ScrollTo(State<Data>().vertical.After(code, position), GetHorizontalOffset());
}
