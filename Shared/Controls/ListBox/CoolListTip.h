// A window that lies over an item too wide for its list and shows it whole. The mouse passes through it.
#pragma once

#include "Platform/Windows/Wnd.h"

class CCoolListBox;

class CCoolListTip : public CWnd {
public:
    // Keeps within the screen's width. `list` paints the item with its DrawListItem.
    void Show(CCoolListBox& list, int item, CRect screenRect);
    // Hidden until shown; nothing when the window exists.
    void CreateFor(CCoolListBox& list);

protected:
    // The list paints its item over the whole of it.
    virtual void DrawTip(CDC& dc, const CRect& rect);
    void OnPaint(CDC& dc) override { DrawTip(dc, GetClientRect()); }

private:
    HWND m_hOwner;
    int m_nItem = -1;
};
