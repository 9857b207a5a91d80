// The colours and sizes that stock and own controls share, so that both look like one family.
#pragma once

#include "Platform/Windows/Types.h"

enum SystemColor {
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
};

// Black for an index that is no SystemColor.
COLORREF GetSysColor(int index);

enum SystemMetric {
    SM_CXVSCROLL,
    SM_CYHSCROLL,
    SM_CXBORDER,
};

int GetSystemMetrics(SystemMetric metric);
