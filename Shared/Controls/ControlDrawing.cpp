#include "Shared/Controls/ControlDrawing.h"

#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Wnd.h"

COLORREF ResolveColor(COLORREF entry) {
    return entry & kSystemColorMarker ? GetSysColor(static_cast<int>(entry & 0xFFFFFF)) : entry;
}

CBrush CreateDitherBrush(COLORREF first, COLORREF second) {
    CBitmap pattern({2, 2}, first);
    CDC dc(pattern);
    dc.SetPixel({1, 0}, second);
    dc.SetPixel({0, 1}, second);
    return CBrush(pattern);
}

std::wstring StripAmpersands(std::wstring_view text) {
    return Replace(text, L"&", L"");
}

bool IsWindowVisibleChain(HWND window) {
    const CWnd* const wnd = window.Get();
    return wnd && wnd->IsWindowVisible();
}

CFont GetDefaultGuiFont() {
    return {};
}

int GetDefaultCharset() {
    return os::UserLanguage() == L"ja" ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
}
