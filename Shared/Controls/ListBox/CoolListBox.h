// A list box that keeps and paints its own items: the one under the mouse is framed, one that is too wide is shown
// whole in a tip, and any can be marked in a colour of its own. It takes over a ui::ListBox with DDX_Control. The items
// outlast the window, and the object holds them just as well without one.
//
// Unlike in the stock list box, FindString and SelectString compare whole texts and stop at the end of the list.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "Platform/Windows/Controls/ListBox.h"
#include "Shared/Controls/ListBox/CoolListTip.h"
#include "Shared/Controls/ListBox/CoolScrollBar.h"

class CCoolListBox : public CListBox {
public:
    enum Color {
        kText,
        kHotText,
        kSelectedText,
        kSelectedHotText,
        kDisabledText,
        kBackground,
        kHotBackground,
        kSelectedBackground,
        kSelectedHotBackground,
        kDisabledBackground,
        kOuterBottomRight,
        kInnerBottomRight,
        kOuterTopLeft,
        kInnerTopLeft,
        kCorner,
        kHotFrame,
        kColorCount
    };

    using Colors = std::array<COLORREF, kColorCount>;

    // The control's own style word, beside the window's.
    enum CoolStyle : UINT {
        kItemTips = 0x40000000,     // an item too wide for the list is shown whole in a tip
        kNoFocusRect = 0x10000000,  // the frame of the hot item is all there is: no focus rectangle
        kItemFrames = 0x04000000,   // each item has a frame of one pixel, in the frame colour on the hot item
        kFlat = 0x02000000,         // a frame of one line, and flat scroll bars
    };
    static constexpr UINT kDefaultCoolStyle = kItemTips | kNoFocusRect | kItemFrames;

    // What the parent is told besides the LBN_ codes.
    enum Notification { kHotItemChanged = 51, kDragBegan, kDragEnded, kDraggedToItem };

    CCoolListBox();

    // Without a window these keep the items all the same. Indexes start at 0; -1 answers a bad one.
    int AddString(std::wstring_view text, LPARAM data = 0) override;
    int InsertString(int index, std::wstring_view text, LPARAM data = 0) override;
    // Returns the number left. The successor of the current item becomes current, but not selected.
    int DeleteString(int index) override;
    void ResetContent() override;
    // Stable and without regard to case; returns where the item at `tracked` went. The current item stays current.
    int SortItems(int tracked = -1);

    int GetCount() const override { return static_cast<int>(m_arrItems.size()); }
    std::wstring GetText(int index) const override { return IsIndex(index) ? m_arrItems[index]->text : L""; }
    // The length of the text, or -1 with `text` emptied.
    int GetText(int index, std::wstring& text) const;
    int GetTextLen(int index) const { return IsIndex(index) ? static_cast<int>(m_arrItems[index]->text.size()) : -1; }
    // Returns the former text. A sorted list is not sorted again until the next AddString.
    std::wstring SetItemText(int index, std::wstring_view text);
    // Item data has 32 bits; the rest of the value is dropped.
    LPARAM GetItemData(int index) const override { return IsIndex(index) ? LPARAM{m_arrItems[index]->data} : -1; }
    int SetItemData(int index, LPARAM data) override;
    // Only a mark: the item is drawn in the disabled colours and can still be chosen. 1 or 0, or -1.
    int GetItemDisabled(int index) const { return IsIndex(index) ? int{m_arrItems[index]->disabled} : -1; }
    // Returns the former mark, or -1.
    int SetItemDisabled(int index, bool disabled);
    int FindString(int startAfter, std::wstring_view text) const override;

    int GetCurSel() const override { return m_nCurSel; }
    // -1 clears the selection and returns -1. Another bad index or the current one changes nothing and gives -1;
    // else 1.
    int SetCurSel(int index) override;
    int GetSel(int index) const override { return IsIndex(index) ? int{m_arrItems[index]->selected} : -1; }
    // Sets the mark of one item in any list; -1 is a bad index here. Returns the former mark, or -1.
    int SetSel(int index, bool select = true) override;
    using CListBox::GetSelItems;
    // Writes the selected indexes in order, no more than `room`, and returns how many; with no room or no buffer,
    // returns how many there are.
    int GetSelItems(int room, int* buffer) const;
    // A `last` of -1 or past the end is the last item. Returns last - first + 1, or -1 for a negative `first`.
    int SelItemRange(bool select, int first, int last);
    // Only in a list with LBS_MULTIPLESEL: turns the item's selection over. The former one, or -1.
    int ToggleSel(int index);

    // Index -1 stands for the height of new items, at first that of the font; setting it changes all items too.
    int GetItemHeight(int index) const;
    // Returns the index, the count for -1, or -1 for a bad index or height.
    int SetItemHeight(int index, int height);
    // Ascending, in pixels from the start of the text. They count only with LBS_USETABSTOPS. Returns 1, or 0 when
    // there are none.
    int SetTabStops(std::vector<int> stops);

    int GetTopIndex() const override { return m_vertical.position; }
    // Returns the top it leads to, or -1 for a bad index.
    int SetTopIndex(int index) override;
    // How wide a content can be scrolled through; -1 is the width of the widest item. Returns the former width.
    int SetHorizontalExtent(int width);
    int GetHorizontalExtent() const { return m_horizontal.total; }
    // 1 with the item's place, which may lie just below the view; 0 for one above the top or further down; -1 for a
    // bad index or without a window, when `rect` is empty, as it is for an item above the top.
    int GetItemRect(int index, CRect& rect) const;
    int ItemFromPoint(CPoint point) const;
    // The room the item's text needs, with its margins and frame; -1 for a bad index.
    int GetItemWidth(int index) const;

    // Removes the bits, then adds the others; a bit in both is removed. Returns the former word.
    UINT ModifyCoolStyle(UINT remove, UINT add);
    UINT GetCoolStyle() const { return m_dwCoolStyle; }
    // An entry is a colour or a SystemColorEntry. Returns the former entry, or CLR_NONE (-1) for a bad index.
    COLORREF SetColor(int index, COLORREF entry);
    void SetColors(const Colors& colors = DefaultColors());
    static Colors DefaultColors();
    void SetFlatBorder();
    // Makes the scroll bars when the window has none, as after it was made again.
    void EnsureChildren();
    // The window that shows an item too wide for the list. It is the list's own and goes with it.
    CCoolListTip& GetListBoxChildWnd() { return m_wndTip; }
    // Calls nest. Changes made while redrawing is off are not shown until the next Invalidate.
    void SetRedraw(bool redraw) { m_nRedraw += redraw ? 1 : -1; }

    bool PaintsItself() const override { return true; }
    // With LBS_OWNERDRAWFIXED the parent's OnDrawItem is asked to draw the item.
    void DrawListItem(CDC& dc, const CRect& rect, int index);
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    // The user has chosen the item: it is current and, in a list of single selection, selected, even when it was
    // current already.
    void UserSelect(int index) override;

protected:
    // The LB_ messages, answered from the list's own items.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    void OnDestroy() override;
    void OnSize(CSize) override { UpdateScrollBars(); }
    void OnSetFont() override { UpdateScrollBars(); }
    void OnEnable(bool enable) override;
    void OnShowWindow(bool) override { SetHotItem(-1); }
    void OnKillFocus(CWnd* next) override;
    void OnPaint(CDC& dc) override;
    void PaintItems(CDC& dc);

    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t) override {}
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnMouseWheel(UINT flags, int delta, CPoint point) override;
    void OnCaptureChanged() override;
    void OnTimer(int id) override;
    void OnHScroll(int code, int position, CWnd* bar) override;
    void OnVScroll(int code, int position, CWnd* bar) override;

private:
    struct CCoolListItem {
        std::wstring text;
        std::uint32_t data = 0;
        bool selected = false;
        bool disabled = false;
        std::optional<int> height = std::nullopt;
    };

    // CoolListBox.cpp
    void CheckOrderAt(int index);
    void ItemsChanged();
    bool Has(UINT coolStyle) const { return (m_dwCoolStyle & coolStyle) != 0; }
    COLORREF Colour(Color which) const;

    // CoolListBoxView.cpp
    void Redraw();
    int FirstFitting(int last, int room) const;
    bool UsesTabStops() const { return HasStyle(LBS_USETABSTOPS) && !m_tabStops.empty(); }
    CRect InsideFrame() const;
    CRect ListArea() const;
    void UpdateScrollBars();
    void EnsureVisible(int index);
    void SetHotItem(int index);
    void UpdateItemTip();
    void DrawFrame(CDC& dc) const;

    // CoolListBoxInput.cpp
    int KeyTarget(UINT key) const;
    bool ScrollByKey(UINT key);
    void ToggleCurrent();
    bool IsUnderMouse(CPoint point) const;
    void HoverOver(int index);
    void DragTo(CPoint point);

    // Pointers in a deque keep inserting into the middle of a long list cheap.
    std::deque<std::unique_ptr<CCoolListItem>> m_arrItems;
    bool m_bInOrder = true;
    int m_nCurSel = -1;
    int m_nHotItem = -1;
    std::optional<int> m_nItemHeight;
    std::vector<int> m_tabStops;
    int m_nRedraw = 1;

    ScrollInfo m_vertical;    // in items
    ScrollInfo m_horizontal;  // in pixels
    CCoolScrollBar m_wndVScroll;
    CCoolScrollBar m_wndHScroll;
    CCoolListTip m_wndTip;
    Colors m_clr = DefaultColors();
    UINT m_dwCoolStyle = kDefaultCoolStyle;
};
