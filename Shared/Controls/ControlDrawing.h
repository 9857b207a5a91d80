// What the controls that paint themselves share: colour tables, style words and the dither brush.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Windows/Graphics/Brush.h"
#include "Platform/Windows/Graphics/SystemColors.h"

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

std::wstring StripAmpersands(std::wstring_view text);
