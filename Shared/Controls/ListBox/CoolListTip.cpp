/*
 * Creates the tip's window when there is none, fits it to the screen and hands its painting back
 * to the list it was made for.
 */
#include "Shared/Controls/ListBox/CoolListTip.h"

#include "Platform/Windows/Desktop.h"
#include "Shared/Controls/ListBox/CoolListBox.h"

void CCoolListTip::CreateFor(CCoolListBox& list) {
    m_hOwner = list.GetSafeHwnd();
    if (!IsWindow()) Create(WS_POPUP, {}, &list, 0, {}, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE);
}

void CCoolListTip::Show(CCoolListBox& list, int item, CRect screenRect) {
    CreateFor(list);
    m_nItem = item;
    const CRect screen = GetScreenRect();
    screenRect.OffsetRect(std::min(screen.right - screenRect.right, 0), 0);
    // This shift comes second so that it wins: an item wider than the screen keeps its beginning
    // in view and loses its end.
    screenRect.OffsetRect(std::max(screen.left - screenRect.left, 0), 0);
    MoveWindow(screenRect);
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate();
}

void CCoolListTip::DrawTip(CDC& dc, const CRect& rect) {
    if (auto* list = dynamic_cast<CCoolListBox*>(m_hOwner.Get())) list->DrawListItem(dc, rect, m_nItem);
}
