// The column captions of a list view. The user clicks them and drags the dividers between them. A class that draws
// them differently takes the window over with SubclassWindow and overrides DrawItem.
#pragma once

#include "Platform/Windows/Wnd.h"

enum ColumnFormat { LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER };

struct HeaderItem {
    std::wstring text{};
    int width = 0;
    ColumnFormat format = LVCFMT_LEFT;
};

// What the user has done, sent to the list view with an NMHEADER. Nothing done by code is reported.
enum : int {
    HDN_ITEMCHANGED = -321,  // the width, at every step of a drag
    HDN_ITEMCLICK = -322,
    HDN_DIVIDERDBLCLICK = -325,
};
struct NMHEADER : NMHDR {
    int iItem = 0;
};

class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const;
    // An index outside the items appends. Returns the index used.
    int InsertItem(int index, HeaderItem item);
    void DeleteItem(int index);
    // A blank item for a bad index.
    HeaderItem GetItem(int index) const;
    void SetItem(int index, HeaderItem item);

    // Where an item is now, scrolled as the list is. Empty for a bad index.
    CRect GetItemRect(int index) const;
    int GetTotalWidth() const;
    void SetScrollOffset(int offset);
    // The height that the list view gives the header.
    virtual int GetPreferredHeight() const;
    // Whether dragging from this point changes a width.
    bool IsOnDivider(CPoint point) const { return DividerAt(point) >= 0; }

    // Called for each item from left to right, clipped only to the header; ODS_SELECTED means pressed.
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    // Clicks the item with that text.
    bool ScriptChoose(std::wstring_view text) override;

protected:
    void PreSubclassWindow() override { Changed(); }
    void OnSetFont() override { Changed(); }
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnCaptureChanged() override;

private:
    struct Data;

    bool IsIndex(int index) const { return index >= 0 && index < GetItemCount(); }
    int ItemAt(CPoint point) const;
    int DividerAt(CPoint point) const;
    void Changed();
    void Report(int code, int index);
};
