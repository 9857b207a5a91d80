// A list box that keeps and paints its own items: the one under the mouse is framed, one that is too wide is shown
// whole in a tip, and any can be marked in a colour of its own. It takes over a ui::ListBox with DDX_Control. The items
// outlast the window, and the object holds them just as well without one.
//
// Unlike in the stock list box, FindString and SelectString compare whole texts and stop at the end of the list.
#pragma once

#include <array>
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

    // What the parent is told besides the LBN_ codes.
    enum Notification { kHotItemChanged = 51, kDragBegan, kDragEnded, kDraggedToItem };

    CCoolListBox();

    int AddString(std::wstring_view text, LPARAM data = 0) override;
    int InsertString(int index, std::wstring_view text, LPARAM data = 0) override;
    // The successor of the current item becomes current, but not selected.
    int DeleteString(int index) override;
    void ResetContent() override;
    // Stable and without regard to case. The current item stays current.
    void SortItems();

    int GetCount() const override { return static_cast<int>(m_arrItems.size()); }
    std::wstring GetText(int index) const override { return IsIndex(index) ? m_arrItems[index]->text : L""; }
    // -1 for a bad index.
    int GetTextLen(int index) const { return IsIndex(index) ? static_cast<int>(m_arrItems[index]->text.size()) : -1; }
    void SetItemText(int index, std::wstring_view text);
    LPARAM GetItemData(int index) const override { return IsIndex(index) ? m_arrItems[index]->data : -1; }
    void SetItemData(int index, LPARAM data) override;
    // Only a mark: the item is drawn in the disabled colours and can still be chosen.
    bool GetItemDisabled(int index) const { return IsIndex(index) && m_arrItems[index]->disabled; }
    void SetItemDisabled(int index, bool disabled);
    int FindString(int startAfter, std::wstring_view text) const override;

    int GetCurSel() const override { return m_nCurSel; }
    // -1 clears the selection; another bad index changes nothing.
    int SetCurSel(int index) override;
    bool GetSel(int index) const override { return IsIndex(index) && m_arrItems[index]->selected; }
    void SetSel(int index, bool select = true) override;
    // A `last` of -1 or past the end is the last item. Returns how many items the range has, -1 for a negative `first`.
    int SelItemRange(bool select, int first, int last);
    // Only in a list with LBS_MULTIPLESEL: turns the item's selection over. The former one, or -1.
    int ToggleSel(int index);

    // Index -1 stands for the height of new items, at first that of the font; setting it changes all items too.
    int GetItemHeight(int index) const;
    void SetItemHeight(int index, int height);
    // Ascending, in pixels from the start of the text. They count only with LBS_USETABSTOPS.
    void SetTabStops(std::vector<int> stops);

    int GetTopIndex() const override { return m_vertical.position; }
    void SetTopIndex(int index) override;
    // How wide a content can be scrolled through; -1 is the width of the widest item.
    void SetHorizontalExtent(int width);
    // Empty for an item that is out of view.
    CRect GetItemRect(int index) const;
    int ItemFromPoint(CPoint point) const;

    void SetColor(Color which, COLORREF color);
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

protected:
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
    void OnMouseLeave() override { HoverOver(-1); }
    void OnMouseWheel(UINT flags, int delta, CPoint point) override;
    void OnCaptureChanged() override;
    void OnTimer(int id) override;
    void OnHScroll(int code, int position, CWnd* bar) override;
    void OnVScroll(int code, int position, CWnd* bar) override;

private:
    struct CCoolListItem {
        std::wstring text;
        LPARAM data = 0;
        bool selected = false;
        bool disabled = false;
        std::optional<int> height = std::nullopt;
    };

    // CoolListBox.cpp
    void CheckOrderAt(int index);
    void ItemsChanged();

    // CoolListBoxView.cpp
    void Redraw();
    int FirstFitting(int last, int room) const;
    bool UsesTabStops() const { return HasStyle(LBS_USETABSTOPS) && !m_tabStops.empty(); }
    int GetItemWidth(int index) const;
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
    std::array<COLORREF, kColorCount> m_clr{};
    bool m_bFlat = false;
};
