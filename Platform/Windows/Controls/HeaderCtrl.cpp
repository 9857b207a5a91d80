/*
 * Lays captions out from left to right, each starting at the sum of the widths before it less the
 * scroll offset. A mouse press either starts dragging a divider or marks an item as pressed, and
 * losing the capture ends both. Changes to the items run through Changed, which repaints and has a
 * parent list view update its layout. A drag is also reported to the parent at each change, once
 * the new width is in place.
 */
#include "Platform/Windows/Controls/HeaderCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Platform/Windows/Controls/ListCtrl.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

namespace {

constexpr int kDividerReach = 4;
constexpr int kTextMargin = 4;
// Widths come from settings and files that may be damaged. One wider than any screen is cut down, so that the sums of
// a few thousand of them still fit in an int.
constexpr int kMostWidth = 1 << 16;

// Negative widths become 0, which is a valid width and hides the column.
int BoundedWidth(int width) {
    return std::clamp(width, 0, kMostWidth);
}

}  // namespace

struct CHeaderCtrl::Data : ControlState {
    std::vector<HeaderItem> items;
    int scrollOffset = 0;
    // At most one of pressed and dragged names an item at a time; -1 means none.
    int pressed = -1;
    int dragged = -1;
    // The mouse x less the column's width at the start of a drag.
    int grabOffset = 0;
};

int CHeaderCtrl::GetItemCount() const {
    return static_cast<int>(State<Data>().items.size());
}

int CHeaderCtrl::InsertItem(int index, HeaderItem item) {
    if (!IsIndex(index)) index = GetItemCount();
    item.width = BoundedWidth(item.width);
    std::vector<HeaderItem>& items = State<Data>().items;
    items.insert(items.begin() + index, std::move(item));
    Changed();
    return index;
}

void CHeaderCtrl::DeleteItem(int index) {
    if (!IsIndex(index)) return;
    std::vector<HeaderItem>& items = State<Data>().items;
    items.erase(items.begin() + index);
    Changed();
}

HeaderItem CHeaderCtrl::GetItem(int index) const {
    return IsIndex(index) ? State<Data>().items[index] : HeaderItem();
}

void CHeaderCtrl::SetItem(int index, HeaderItem item) {
    if (!IsIndex(index)) return;
    item.width = BoundedWidth(item.width);
    State<Data>().items[index] = std::move(item);
    Changed();
}

CRect CHeaderCtrl::GetItemRect(int index) const {
    if (!IsIndex(index)) return {};
    const Data& data = State<Data>();
    int left = -data.scrollOffset;
    // With widths 50, 80 and 30 and an offset of 20, item 1 runs from 30 to 110.
    for (int i = 0; i < index; ++i) left += data.items[i].width;
    return {left, 0, left + data.items[index].width, GetClientRect().bottom};
}

int CHeaderCtrl::GetTotalWidth() const {
    int total = 0;
    for (const HeaderItem& item : State<Data>().items) total += item.width;
    return total;
}

void CHeaderCtrl::SetScrollOffset(int offset) {
    if (std::exchange(State<Data>().scrollOffset, offset) != offset) Invalidate();
}

int CHeaderCtrl::GetPreferredHeight() const {
    return GetFont().LineHeight() + 8;
}

int CHeaderCtrl::ItemAt(CPoint point) const {
    for (int index = 0; index < GetItemCount(); ++index) {
        if (GetItemRect(index).PtInRect(point)) return index;
    }
    return -1;
}

// Columns of no width hold what the user is not meant to see, so they cannot be dragged open.
int CHeaderCtrl::DividerAt(CPoint point) const {
    // Goes from the right so that a very narrow column can be widened again: with dividers at 100
    // and 103, a press at 102 takes the second.
    for (int index = GetItemCount() - 1; index >= 0; --index) {
        const CRect rect = GetItemRect(index);
        if (rect.Width() > 0 && std::abs(point.x - rect.right) <= kDividerReach) return index;
    }
    return -1;
}

void CHeaderCtrl::Changed() {
    Invalidate();
    if (auto* list = dynamic_cast<CListCtrl*>(GetParent())) list->UpdateLayout();
}

void CHeaderCtrl::Report(int code, int index) {
    NMHEADER record;
    record.iItem = index;
    NotifyParent(code, record);
}

bool CHeaderCtrl::ScriptChoose(std::wstring_view text) {
    const std::vector<HeaderItem>& items = State<Data>().items;
    // The match is exact, case included, and the first of several equal captions wins.
    const auto found = std::ranges::find(items, text, &HeaderItem::text);
    if (found == items.end()) return false;
    Report(HDN_ITEMCLICK, static_cast<int>(found - items.begin()));
    return true;
}

void CHeaderCtrl::OnPaint(CDC& dc) {
    const CRect client = GetClientRect();
    dc.FillRect(client, GetSysColor(COLOR_BTNFACE));
    dc.DrawLine({0, client.bottom - 1}, {client.right, client.bottom - 1}, GetSysColor(COLOR_BTNSHADOW));
    for (int index = 0; index < GetItemCount(); ++index) {
        const CRect rect = GetItemRect(index);
        // Leaves out columns scrolled out of view and those of no width.
        if ((rect & client).IsRectEmpty()) continue;
        CDC itemDc = dc;
        itemDc.SetFont(GetFont());
        DrawItem({itemDc, rect, GetDlgCtrlID(), index, index == State<Data>().pressed ? ODS_SELECTED : 0u});
    }
}

void CHeaderCtrl::DrawItem(const DRAWITEMSTRUCT& item) {
    const HeaderItem column = GetItem(item.itemID);
    item.dc.DrawFrameControl(item.rcItem, FrameControl::kPushButton, item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0u);
    CRect textRect = item.rcItem;
    textRect.DeflateRect(kTextMargin, 0);
    const unsigned alignment = column.format == LVCFMT_RIGHT    ? DT_RIGHT
                               : column.format == LVCFMT_CENTER ? DT_CENTER
                                                                : DT_LEFT;
    item.dc.DrawText(column.text, textRect, alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CHeaderCtrl::OnLButtonDown(UINT, CPoint point) {
    SetCapture();
    Data& data = State<Data>();
    data.dragged = DividerAt(point);
    // For a column from 50 to 150 grabbed at 152 this is 52, and a move to 172 then makes it 120
    // wide. Without a divider the rectangle is empty and the value goes unused.
    data.grabOffset = point.x - GetItemRect(data.dragged).Width();
    data.pressed = data.dragged < 0 ? ItemAt(point) : -1;
    Invalidate();
}

void CHeaderCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
    // Away from the dividers, the second press of a double click counts as an ordinary one, so
    // quick clicks each register.
    if (const int divider = DividerAt(point); divider >= 0) return Report(HDN_DIVIDERDBLCLICK, divider);
    OnLButtonDown(flags, point);
}

void CHeaderCtrl::OnMouseMove(UINT, CPoint point) {
    const Data& data = State<Data>();
    const int index = data.dragged;
    // Covers both no drag at all and an index left past the end by deleted items.
    if (!IsIndex(index)) return;
    HeaderItem item = GetItem(index);
    // The minimum of 8 keeps a dragged column from reaching 0, where DividerAt would no longer
    // find it.
    const int width = std::max(point.x - data.grabOffset, 2 * kDividerReach);
    if (std::exchange(item.width, width) == width) return;
    SetItem(index, std::move(item));
    Report(HDN_ITEMCHANGED, index);
}

void CHeaderCtrl::OnLButtonUp(UINT, CPoint point) {
    // Has to be read before the capture is released, because OnCaptureChanged resets it.
    const int pressed = State<Data>().pressed;
    if (HasCapture()) ReleaseCapture();
    // Letting go over another item, or over none, is not a click.
    if (pressed >= 0 && pressed == ItemAt(point)) Report(HDN_ITEMCLICK, pressed);
}

void CHeaderCtrl::OnCaptureChanged() {
    Data& data = State<Data>();
    data.pressed = data.dragged = -1;
    Invalidate();
}
