// Where the items lie and how they look: scrolling, painting and the tip.
#include <utility>

#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/TextFormat.h"
#include "Shared/Controls/ControlDrawing.h"
#include "Shared/Controls/ListBox/CoolListBox.h"

namespace {

constexpr int kTextMargin = 2;
constexpr int kItemFrame = 1;
constexpr int kHorizontalStepsPerPage = 10;

bool NeedsBar(const ScrollInfo& scroll) {
    return scroll.MaxPosition() > 0;
}

// The bar's range runs over the units from the first to the last.
void PlaceBar(CCoolScrollBar& bar, ScrollInfo& scroll, const CRect& rect) {
    // The clamped position is written back to the list's own state, so one left too far along by
    // removed items or a larger page is put right before painting reads it.
    scroll.position = std::clamp(scroll.position, 0, scroll.MaxPosition());
    SCROLLINFO info{.fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                    .nMin = 0,
                    .nMax = std::max(scroll.total - 1, 0),
                    .nPage = static_cast<UINT>(scroll.page),
                    .nPos = scroll.position};
    bar.SetScrollInfo(&info);
    bar.MoveWindow(rect);
    if (bar.HasStyle(WS_VISIBLE) != NeedsBar(scroll)) bar.SetVisible(NeedsBar(scroll));
}

// The arrows move by `line`, and paging keeps one unit of the old page in view.
int PositionAfter(const ScrollInfo& scroll, int code, int thumbPosition, int line) {
    // A page is a long line step: with 5 units in view it moves by 4, and with a single one it
    // still moves by 1.
    if (code != SB_PAGEUP && code != SB_PAGEDOWN) return scroll.After(code, thumbPosition, line);
    return scroll.After(code == SB_PAGEUP ? SB_LINEUP : SB_LINEDOWN, 0, std::max(scroll.page - 1, 1));
}

}  // namespace

void CCoolListBox::Redraw() {
    if (m_nRedraw > 0) Invalidate();
}

int CCoolListBox::GetItemHeight(int index) const {
    if (index != -1 && !IsIndex(index)) return -1;
    // An item's own height comes first, then the list's, then one from the font. Index -1 asks for
    // the height of items that have none of their own.
    if (index != -1 && m_arrItems[index]->height) return *m_arrItems[index]->height;
    return m_nItemHeight ? *m_nItemHeight : GetFont().LineHeight() + 1;
}

// The bars follow too, though the heights change nothing else: they must still reach the last item.
int CCoolListBox::SetItemHeight(int index, int height) {
    if (height < 1 || (index != -1 && !IsIndex(index))) return -1;
    if (index == -1) {
        m_nItemHeight = height;
        // A new height for the whole list takes the items' own heights away, so a special one has
        // to be set again afterwards.
        for (const auto& item : m_arrItems) item->height.reset();
    } else {
        m_arrItems[index]->height = height;
    }
    ItemsChanged();
    return index == -1 ? GetCount() : index;
}

// The topmost item from which all down to `last` fit into `room`; `last` itself counts even if it is too high.
int CCoolListBox::FirstFitting(int last, int room) const {
    const int usualHeight = GetItemHeight(-1);
    // With heights of 20 and a room of 50, item 9 leaves 30, item 8 leaves 10 and item 7 overruns,
    // so the answer is 8. For an empty list `last` is -1, the loop does not run and the answer is
    // 0.
    for (int index = last; index >= 0; --index) {
        room -= m_arrItems[index]->height.value_or(usualHeight);
        if (room < 0) return std::min(index + 1, last);
    }
    return 0;
}

int CCoolListBox::SetTabStops(std::vector<int> stops) {
    m_tabStops = std::move(stops);
    UpdateScrollBars();
    return m_tabStops.empty() ? 0 : 1;
}

int CCoolListBox::GetItemWidth(int index) const {
    if (!IsIndex(index)) return -1;
    const std::wstring& text = m_arrItems[index]->text;
    const int width = UsesTabStops() ? LayOutTabs(GetFont(), text, m_tabStops).width : GetFont().TextExtent(text).cx;
    return width + 2 * (kTextMargin + kItemFrame);
}

CRect CCoolListBox::InsideFrame() const {
    const int frame = Has(kFlat) ? 1 : 2;
    CRect rect = GetClientRect();
    rect.DeflateRect(frame, frame);
    return rect;
}

// The answer depends on the totals and pages of both directions, so it can change from one call to
// the next while UpdateScrollBars works them out.
CRect CCoolListBox::ListArea() const {
    CRect area = InsideFrame();
    if (NeedsBar(m_vertical)) area.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (NeedsBar(m_horizontal)) area.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    return area;
}

// The item after the last one in view still gets 1: painting and the hit test stop at the first 0.
int CCoolListBox::GetItemRect(int index, CRect& rect) const {
    // 1 means in view, 0 out of view and -1 no such item or no window; `rect` is of use only with
    // 1.
    rect = {};
    if (!IsIndex(index) || !IsWindow()) return -1;
    if (index < GetTopIndex()) return 0;
    rect = ListArea();
    const int bottom = rect.bottom;
    for (int above = GetTopIndex(); above < index; ++above) {
        if (rect.top >= bottom) return 0;
        rect.top += GetItemHeight(above);
    }
    rect.bottom = rect.top + GetItemHeight(index);
    return 1;
}

int CCoolListBox::ItemFromPoint(CPoint point) const {
    CRect rect;
    for (int index = GetTopIndex(); GetItemRect(index, rect) == 1; ++index) {
        if (rect.PtInRect(point)) return index;
    }
    return -1;
}

void CCoolListBox::EnsureChildren() {
    if (!IsWindow()) return;
    for (auto [bar, style] : {std::pair{&m_wndVScroll, SBS_VERT}, std::pair{&m_wndHScroll, SBS_HORZ}}) {
        if (bar->IsWindow()) continue;
        // A bar made now takes over the flat look and the enabled state, which may have been set
        // before it existed. It is created hidden; PlaceBar shows it when there is something to
        // scroll.
        bar->Create(WS_CHILD | style, {}, this);
        if (Has(kFlat)) bar->SetFlatColors();
        bar->EnableWindow(IsWindowEnabled());
    }
    m_wndTip.CreateFor(*this);
}

void CCoolListBox::UpdateScrollBars() {
    if (!IsWindow()) return;
    EnsureChildren();
    // Page equal to total means nothing to scroll, so the measuring below starts from a list area
    // without bars instead of from the last result.
    m_vertical.total = m_vertical.page = GetCount();
    m_horizontal.page = m_horizontal.total;
    // Each bar takes room from the other direction, and so may call for the other bar.
    for (int pass = 0; pass < 2; ++pass) {
        // Say 100 by 100 pixels, bars 17 wide, six items 20 high and an extent of 100. The first
        // pass finds the width enough but room for 5 items, so the vertical bar comes; the second
        // finds 83 pixels of width, adds the horizontal bar and leaves room for 4 items.
        m_horizontal.page = std::max(ListArea().Width(), 1);
        // The last page is the measure, so that the end can be reached whatever the heights are.
        m_vertical.page = std::max(GetCount() - FirstFitting(GetCount() - 1, ListArea().Height()), 1);
    }
    const CRect inside = InsideFrame();
    const CRect area = ListArea();
    m_horizontal.page = std::max(area.Width(), 1);
    // A bar that is not needed gets a rectangle without breadth here, and PlaceBar hides it.
    // PlaceBar also clamps the positions, so the tip has to be worked out after it.
    PlaceBar(m_wndVScroll, m_vertical, {area.right, area.top, inside.right, area.bottom});
    PlaceBar(m_wndHScroll, m_horizontal, {area.left, area.bottom, area.right, inside.bottom});
    UpdateItemTip();
    Redraw();
}

// The top goes no further than the last page allows, so a list that is all in view stays at its first item.
int CCoolListBox::SetTopIndex(int index) {
    if (!IsIndex(index)) return -1;
    if (!IsWindow()) return GetTopIndex();
    // What lies under the mouse changes with the top, so the hot item is dropped. The field is set
    // directly because UpdateScrollBars brings the tip and the painting up to date anyway.
    if (std::exchange(m_vertical.position, index) != index) m_nHotItem = -1;
    UpdateScrollBars();
    return GetTopIndex();
}

void CCoolListBox::EnsureVisible(int index) {
    // Scrolls no further than needed. With room for 5 items of equal height and item 9 wanted, a
    // top of 2 becomes 5, a top of 7 stays and a top of 12 becomes 9. The index must be that of an
    // item.
    if (IsWindow()) SetTopIndex(std::clamp(GetTopIndex(), FirstFitting(index, ListArea().Height()), index));
}

int CCoolListBox::SetHorizontalExtent(int width) {
    const int former = std::exchange(m_horizontal.total, std::max(width, 0));
    // A width of -1 asks for the widest item: the total starts at 0 and grows to the largest item
    // width. Other negative widths count as 0.
    for (int index = 0; width == -1 && index < GetCount(); ++index) {
        m_horizontal.total = std::max(m_horizontal.total, GetItemWidth(index));
    }
    UpdateScrollBars();
    return former;
}

void CCoolListBox::OnVScroll(int code, int position, CWnd*) {
    SetTopIndex(PositionAfter(m_vertical, code, position, 1));
}

void CCoolListBox::OnHScroll(int code, int position, CWnd*) {
    m_horizontal.position = PositionAfter(m_horizontal, code, position, m_horizontal.page / kHorizontalStepsPerPage);
    UpdateScrollBars();
}

COLORREF CCoolListBox::SetColor(int index, COLORREF entry) {
    if (index < 0 || index >= kColorCount) return CLR_NONE;
    const COLORREF former = std::exchange(m_clr[index], entry);
    Redraw();
    return former;
}

void CCoolListBox::SetColors(const Colors& colors) {
    m_clr = colors;
    Redraw();
}

COLORREF CCoolListBox::Colour(Color which) const {
    return ResolveColor(m_clr[which]);
}

UINT CCoolListBox::ModifyCoolStyle(UINT remove, UINT add) {
    const UINT former = std::exchange(m_dwCoolStyle, ChangeStyleBits(m_dwCoolStyle, remove, add, true));
    const UINT changed = former ^ m_dwCoolStyle;
    if (changed == 0) return former;
    // The bars get new colours only when the flat bit itself flips; other style changes leave
    // their colours alone.
    if (changed & kFlat) {
        for (CCoolScrollBar* bar : {&m_wndVScroll, &m_wndHScroll}) {
            if (Has(kFlat)) {
                bar->SetFlatColors();
            } else {
                bar->SetColors();
            }
        }
    }
    // The frame's width moves the list area, and the tips may go.
    UpdateScrollBars();
    Redraw();
    return former;
}

void CCoolListBox::SetFlatBorder() {
    EnsureChildren();
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, 0);
    ModifyCoolStyle(0, kDefaultCoolStyle | kFlat);
    // ModifyCoolStyle returns early when its bits were set already, but taking the borders off
    // changes the client area all the same, so the layout is done again here.
    UpdateScrollBars();
}

void CCoolListBox::OnEnable(bool enable) {
    m_wndVScroll.EnableWindow(enable);
    m_wndHScroll.EnableWindow(enable);
    SetHotItem(-1);
    Redraw();
}

void CCoolListBox::SetHotItem(int index) {
    if (std::exchange(m_nHotItem, index) == index) return;
    UpdateItemTip();
    Redraw();
}

void CCoolListBox::UpdateItemTip() {
    if (!IsWindow()) return;
    EnsureChildren();
    CRect rect;
    const bool inView = Has(kItemTips) && GetItemRect(m_nHotItem, rect) == 1;
    // Scrolled sideways, even a narrow item counts as cut, since its beginning is out of view.
    // Without a hot item GetItemRect gives -1, and the tip is hidden below.
    const bool isCut = inView && (GetItemWidth(m_nHotItem) >= rect.Width() || m_horizontal.position > 0);
    if (isCut && IsWindowVisible() && GetTopLevel() == GetActiveWindow()) {
        // The left edge goes back by the scrolled distance so that the tip's text lies over the
        // list's. A row from 2 to 102, scrolled by 30, with an item 150 wide gives a tip from -28
        // to 122.
        rect.left -= m_horizontal.position;
        rect.right = std::max(rect.left + GetItemWidth(m_nHotItem), rect.right + 1);
        m_wndTip.Show(*this, m_nHotItem, ClientToScreen(rect));
    } else if (m_wndTip.IsWindowVisible()) {
        m_wndTip.ShowWindow(SW_HIDE);
    }
}

void CCoolListBox::OnPaint(CDC& dc) {
    // The frame goes first because it fills the whole client area; painted later it would wipe out
    // the items.
    DrawFrame(dc);
    CDC list = dc;
    list.IntersectClipRect(ListArea());
    PaintItems(list);
}

// The items from the top one while they are in view, shifted by the horizontal position, over the background.
void CCoolListBox::PaintItems(CDC& dc) {
    dc.FillRect(ListArea(), Colour(IsWindowEnabled() || m_arrItems.empty() ? kBackground : kDisabledBackground));
    CRect rect;
    for (int index = GetTopIndex(); GetItemRect(index, rect) == 1; ++index) {
        rect.left -= m_horizontal.position;
        DrawListItem(dc, rect, index);
    }
}

void CCoolListBox::DrawFrame(CDC& dc) const {
    CRect rect = GetClientRect();
    dc.FillRect(rect, Colour(kCorner));  // all else is painted over but the corner between the bars
    dc.Draw3dRect(rect, Colour(kOuterTopLeft), Colour(kOuterBottomRight));
    rect.DeflateRect(1, 1);
    if (!Has(kFlat)) dc.Draw3dRect(rect, Colour(kInnerTopLeft), Colour(kInnerBottomRight));
}

void CCoolListBox::DrawListItem(CDC& dc, const CRect& rect, int index) {
    if (!IsIndex(index)) return;
    const CCoolListItem& item = *m_arrItems[index];
    UINT state = 0;
    if (item.selected) state |= ODS_SELECTED;
    if (index == m_nHotItem) state |= ODS_DEFAULT;
    // Assigned, not added: a disabled item is reported without its selected and hot bits. DrawItem
    // does not read this state; it looks at the item itself.
    if (item.disabled || !IsWindowEnabled()) state = ODS_GRAYED | ODS_DISABLED;

    CDC itemDc = dc;
    const DRAWITEMSTRUCT request{itemDc, rect, GetDlgCtrlID(), index, state, item.data};
    if (!HasStyle(LBS_OWNERDRAWFIXED)) return DrawItem(request);
    if (CWnd* parent = GetParent()) parent->OnDrawItem(*this, request);
}

void CCoolListBox::DrawItem(const DRAWITEMSTRUCT& request) {
    if (!IsIndex(request.itemID)) return;
    const CCoolListItem& item = *m_arrItems[request.itemID];
    const bool hot = request.itemID == m_nHotItem;
    const auto [text, background] = [&]() -> std::pair<Color, Color> {
        // The first match wins, so a selected item keeps its selection colours even when it or the
        // list is disabled.
        if (item.selected && hot) return {kSelectedHotText, kSelectedHotBackground};
        if (item.selected) return {kSelectedText, kSelectedBackground};
        if (item.disabled || !IsWindowEnabled()) return {kDisabledText, kDisabledBackground};
        if (hot) return {kHotText, kHotBackground};
        return {kText, kBackground};
    }();

    CDC dc = request.dc;
    CRect rect = request.rcItem;
    dc.FillRect(rect, Colour(background));
    // With multiple selection the current item need not be selected, so the frame is what shows
    // where the keyboard stands.
    const bool framed = hot || (IsMultiSelect() && request.itemID == m_nCurSel);
    if (framed && Has(kItemFrames)) dc.FrameRect(rect, Colour(kHotFrame));
    rect.left += kTextMargin;
    dc.SetFont(GetFont());
    dc.SetTextColor(Colour(text));
    if (!UsesTabStops()) return dc.DrawText(item.text, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // Tabbed text gets a starting point and no rectangle, so the clip holds it inside the item and
    // it is centred by hand: a line of 14 in a row of 20 starts 3 pixels down.
    dc.IntersectClipRect(rect);
    dc.TabbedTextOut({rect.left, rect.top + (rect.Height() - GetFont().LineHeight()) / 2}, item.text, m_tabStops);
}
