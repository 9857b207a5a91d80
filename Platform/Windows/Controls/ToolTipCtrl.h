// A tip window's tools: rectangles of the window it belongs to, each with its text and an id. It is a hidden child of
// that window, which answers GetToolTipAt with GetTextAt, and the view shows the text as the mouse rests there.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Windows/Wnd.h"

enum : UINT { TTS_ALWAYSTIP = 0x1, TTS_NOPREFIX = 0x2 };

class CToolTipCtrl : public CWnd {
public:
    bool Create(CWnd& owner, UINT style = 0);
    // While inactive, GetTextAt finds nothing.
    void Activate(bool active);

    // Rectangles are in the owner's client area. A second tool with an id already taken hides behind the first.
    void AddTool(std::wstring_view text, const CRect& rect, LPARAM id);
    void DelTool(LPARAM id);
    void SetToolRect(LPARAM id, const CRect& rect);
    void UpdateTipText(std::wstring_view text, LPARAM id);
    // Empty when there is no such tool.
    std::wstring GetText(LPARAM id) const;
    int GetToolCount() const;
    // The text of the first tool whose rectangle holds the point.
    std::wstring GetTextAt(CPoint point) const;

private:
    struct Tool;
    struct Data;
};
