// What the controls that paint themselves share: colour tables, style words, the dither brush, and a few questions
// about windows, fonts and texts.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Windows/Graphics/Brush.h"
#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Graphics/SystemColors.h"
#include "Platform/Windows/Messages.h"

// An entry of a colour table is a colour, or this marker with a system colour that is looked up at every paint.
inline constexpr COLORREF kSystemColorMarker = 0x80000000;

constexpr COLORREF SystemColorEntry(SystemColor index) {
    return kSystemColorMarker | static_cast<COLORREF>(index);
}

COLORREF ResolveColor(COLORREF entry);

// `removeWins` decides about the bits that are both removed and added.
constexpr UINT ChangeStyleBits(UINT style, UINT remove, UINT add, bool removeWins) {
    return removeWins ? (style | add) & ~remove : (style & ~remove) | add;
}

// A checkerboard of single pixels that starts with the first colour.
CBrush CreateDitherBrush(COLORREF first = GetSysColor(COLOR_BTNFACE),
                         COLORREF second = GetSysColor(COLOR_BTNHIGHLIGHT));

// Every '&' goes, so a doubled one leaves nothing either.
std::wstring StripAmpersands(std::wstring_view text);

// True when the window and all its parents are shown; false when it is no window.
bool IsWindowVisibleChain(HWND window);

// The font of controls that have not been given one.
CFont GetDefaultGuiFont();

enum Charset { DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };
// The character set of fonts for the user's language: Shift-JIS for Japanese, else the default.
int GetDefaultCharset();
