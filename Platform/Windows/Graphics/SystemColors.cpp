/*
 * Holds a fixed palette and fixed sizes instead of asking the system, so controls do not follow
 * the user's theme.
 */
#include "Platform/Windows/Graphics/SystemColors.h"

namespace {

constexpr int kScrollBarThickness = 16;

}  // namespace

COLORREF GetSysColor(int index) {
    switch (index) {
        case COLOR_MENU:
        case COLOR_BTNFACE: return RGB(240, 240, 240);
        case COLOR_WINDOW:
        case COLOR_HIGHLIGHTTEXT:
        case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
        case COLOR_APPWORKSPACE: return RGB(171, 171, 171);
        case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
        case COLOR_BTNSHADOW: return RGB(160, 160, 160);
        case COLOR_GRAYTEXT: return RGB(131, 131, 131);
        case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
        case COLOR_3DLIGHT: return RGB(227, 227, 227);
        case COLOR_INFOBK: return RGB(255, 255, 225);
        // COLOR_WINDOWTEXT, COLOR_BTNTEXT and COLOR_INFOTEXT get their black here; a new colour
        // needs its own case to be anything else.
        default: return RGB(0, 0, 0);
    }
}

int GetSystemMetrics(SystemMetric metric) {
    switch (metric) {
        case SM_CXVSCROLL:
        case SM_CYHSCROLL: return kScrollBarThickness;
        case SM_CXBORDER: return 1;
    }
    // Reached only by a value that is no SystemMetric.
    return 0;
}
