// An edit box with a border of its own that answers to the mouse and the focus, and an overwrite mode on Insert.
#pragma once

#include <array>

#include "Platform/Windows/Controls/Edit.h"

class CCoolEdit : public CEdit {
public:
    enum Style : UINT {
        kFlat = 0x2000000,
        kParentOuterRing = 0x4000000,  // a plain outer ring has the colour of the parent
        kOverwriteKey = 0x8000000,
        kInnerEdge = 0x10000000,
        kAlwaysHot = 0x20000000,
        kCoolLook = 0x40000000,  // paints its border, if the window has WS_EX_CLIENTEDGE
    };
    // Each run of edges holds four entries: outer and inner bottom-right, outer and inner top-left.
    enum Color { kPlainRing, kDisabledRing, kIdleEdges, kActiveEdges = 6, kColorCount = 10 };
    using Colors = std::array<COLORREF, kColorCount>;

    CCoolEdit();

    // CLR_NONE for a bad index. The setters return the former value.
    COLORREF GetColor(int index) const;
    COLORREF SetColor(int index, COLORREF color);
    // Without a table, the standard one.
    void SetColors(const Colors& colors = StandardColors());
    static Colors StandardColors();
    UINT ModifyCoolStyle(UINT remove, UINT add, bool removeWins = false);
    bool EnableCoolLook(bool enable);
    UINT SetStandardLook();
    UINT SetDefaultLook();
    bool SetInsertMode(bool insert);
    // Its own border when the look is on, else the system's.
    void RedrawBorder();

    bool PaintsItself() const override;

protected:
    virtual void DrawBorder(CDC& dc, CRect rect);

    void OnPaint(CDC& dc) override { DrawBorder(dc, GetClientRect()); }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { SetHot(false); }
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;
    void OnSetFocus(CWnd* previous) override;
    void OnKillFocus(CWnd* next) override;

private:
    bool Has(UINT bit) const { return (coolStyle_ & bit) != 0; }
    void SetHot(bool hot);

    UINT coolStyle_ = kCoolLook | kOverwriteKey | kParentOuterRing;
    Colors colors_{};
    bool hot_ = false;
    bool insertMode_ = true;
};
