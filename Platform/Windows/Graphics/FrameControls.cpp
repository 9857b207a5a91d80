// The parts of stock controls that own controls borrow: button faces, check boxes and scroll arrows.
#include <algorithm>

#include "Platform/Windows/Graphics/DeviceContext.h"

namespace {

// Grey for an inactive control, otherwise the button text colour; check marks and scroll arrows
// share it.
COLORREF GlyphColor(unsigned state) {
    return GetSysColor(state & DFCS_INACTIVE ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
}

// The fill covers the whole rectangle, so the edge has to come after it. A raised button gets a
// light top left and a dark bottom right; a flat or pushed one is dark all round.
void DrawButtonFace(CDC& dc, const CRect& rect, unsigned state) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    dc.FillRect(rect, GetSysColor(state & DFCS_PUSHED ? COLOR_3DLIGHT : COLOR_BTNFACE));
    dc.Draw3dRect(rect, state & (DFCS_FLAT | DFCS_PUSHED) ? shadow : GetSysColor(COLOR_BTNHIGHLIGHT), shadow);
}

void DrawCheckBox(CDC& dc, const CRect& rect, unsigned state) {
    const int side = std::min(rect.Width(), rect.Height());
    // The box is the largest square that fits, centred: in 20 by 13 pixels it has side 13 and
    // starts 3 pixels from the left.
    const CPoint corner{rect.left + (rect.Width() - side) / 2, rect.top + (rect.Height() - side) / 2};
    const CRect box{corner, CSize{side, side}};
    dc.FillRect(box, GetSysColor(state & DFCS_INACTIVE ? COLOR_BTNFACE : COLOR_WINDOW));
    dc.FrameRect(box, GetSysColor(state & DFCS_FLAT ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW));
    if (!(state & DFCS_CHECKED)) return;

    // The arms leave 3 pixels free on either side. For side 13 they are 2 and 5 long, and the
    // first pass runs from (3, 6) over the knee (5, 8) to (10, 3), counted from the box's corner.
    // The second pass repeats it one pixel higher to thicken the stroke.
    const int shortArm = side / 5;
    const int longArm = side - 6 - shortArm;
    for (int thickness = 0; thickness < 2; ++thickness) {
        const CPoint knee{box.left + 3 + shortArm, box.top + (side + longArm) / 2 - 1 - thickness};
        dc.Polyline({{knee.x - shortArm, knee.y - shortArm}, knee, {knee.x + longArm, knee.y - longArm}},
                    GlyphColor(state));
    }
}

// An arrow that points along (dx, dy), one of which is zero.
void DrawScrollButton(CDC& dc, const CRect& rect, unsigned state, int dx, int dy) {
    DrawButtonFace(dc, rect, state);
    const int length = std::max(std::min(rect.Width(), rect.Height()) / 5, 2);
    // The tip lies half the arrow's length from the centre, so that the arrow as a whole sits in
    // the middle. For a 16 by 16 button at (0, 0) pointing down, the length is 3, the tip (7, 9)
    // and the other corners (4, 6) and (10, 6).
    const CPoint tip{(rect.left + rect.right - 1) / 2 + dx * (length + 1) / 2,
                     (rect.top + rect.bottom - 1) / 2 + dy * (length + 1) / 2};
    dc.Polygon({tip,
                {tip.x - (dx + dy) * length, tip.y - (dy + dx) * length},
                {tip.x - (dx - dy) * length, tip.y - (dy - dx) * length}},
               GlyphColor(state), GlyphColor(state));
}

}  // namespace

void CDC::DrawFrameControl(const CRect& rect, FrameControl kind, unsigned state) {
    switch (kind) {
        case FrameControl::kPushButton: return DrawButtonFace(*this, rect, state);
        case FrameControl::kCheckBox: return DrawCheckBox(*this, rect, state);
        case FrameControl::kScrollUp: return DrawScrollButton(*this, rect, state, 0, -1);
        case FrameControl::kScrollDown: return DrawScrollButton(*this, rect, state, 0, 1);
        case FrameControl::kScrollLeft: return DrawScrollButton(*this, rect, state, -1, 0);
        case FrameControl::kScrollRight: return DrawScrollButton(*this, rect, state, 1, 0);
    }
}
