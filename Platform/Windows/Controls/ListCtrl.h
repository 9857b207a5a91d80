// The list view, in the one form the product uses: a report whose lines are drawn by a derived class. It keeps the
// columns, one number for each line and the scroll position, and shows the header, the scroll bars and the grid.
// Texts, selection and editing are the derived class's; it overrides DrawItem and the input handlers.
//
// All rectangles are in the control's own coordinates and follow the scrolling.
#pragma once

#include "Platform/Windows/Controls/HeaderCtrl.h"
#include "Platform/Windows/Graphics/ImageList.h"

enum : UINT {
    LVS_NOCOLUMNHEADER = 0x4000,

    LVS_EX_GRIDLINES = 0x1,
    LVS_EX_FULLROWSELECT = 0x20,  // only kept, for the class that draws the lines
};

class CListCtrl : public CWnd {
public:
    // For binding the header's notifications: OnNotification(kHeaderId, HDN_ITEMCLICK, ...).
    static constexpr int kHeaderId = 0xE801;

    // Columns. They are the header's items.
    CHeaderCtrl& GetHeaderCtrl() const { return Item<CHeaderCtrl>(kHeaderId); }
    int GetColumnCount() const { return GetHeaderCtrl().GetItemCount(); }
    int InsertColumn(int column, std::wstring_view text, ColumnFormat format, int width);
    void DeleteColumn(int column) { GetHeaderCtrl().DeleteItem(column); }
    int GetColumnWidth(int column) const { return GetHeaderCtrl().GetItem(column).width; }
    void SetColumnWidth(int column, int width);

    // Lines.
    int GetItemCount() const;
    // An index outside the lines appends. Returns the index used.
    int InsertItem(int line, LPARAM data);
    void DeleteItem(int line);
    // Replaces all lines at once and keeps the scroll position as far as it can.
    void SetItems(std::vector<LPARAM> lines);
    LPARAM GetItemData(int line) const;  // 0 for a bad index

    // Geometry.
    // The height of every line. A class that changes its answer calls UpdateLayout.
    virtual int GetItemHeight() const;
    // Where the lines show: inside the border, below the header and clear of the scroll bars.
    CRect GetViewRect() const;
    // Empty for a bad index; outside the view for a line that is scrolled away.
    CRect GetItemRect(int line) const;
    CRect GetSubItemRect(int line, int column) const;
    // The column over the whole height of the view.
    CRect GetColumnRect(int column) const;
    // -1 when there is none at the point.
    int LineFromPoint(CPoint point) const;
    int ColumnFromPoint(CPoint point) const;
    void UpdateLayout();

    // Scrolling.
    int GetTopIndex() const;
    // The lines that fit wholly in the view; at least one.
    int GetCountPerPage() const;
    int GetHorizontalOffset() const;
    void ScrollTo(int topIndex, int horizontalOffset);
    // False for a bad index.
    bool EnsureVisible(int line);

    // Look.
    UINT GetExtendedStyle() const;
    void SetExtendedStyle(UINT style);
    const CImageList& GetImageList() const;
    void SetImageList(CImageList images);
    // The usual colours, or those given to SetWindowColors.
    COLORREF GetBkColor() const;
    COLORREF GetTextColor() const;

    UINT OnGetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

protected:
    // Paints the view before the lines are drawn over it.
    virtual void DrawBackground(CDC& dc);

    // An override calls these too.
    void PreSubclassWindow() override;
    void OnSize(CSize) override { UpdateLayout(); }
    void OnSetFont() override;
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(UINT, CPoint) override { SetFocus(); }
    void OnMouseWheel(UINT flags, int delta, CPoint point) override;
    void OnHScroll(int code, int position, CWnd* bar) override;
    void OnVScroll(int code, int position, CWnd* bar) override;

private:
    struct Data;

    bool IsLine(int line) const { return line >= 0 && line < GetItemCount(); }
    CRect InsideBorder() const;
    int HeaderHeight() const;
    void DrawGrid(CDC& dc) const;
};
