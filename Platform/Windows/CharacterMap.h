// The desktop's character map, which the shell opens as "CharMap.exe": the characters of one of the machine's
// typefaces in a grid. Those chosen gather in a line and are copied to the clipboard, to be pasted where they are
// wanted. One window at most; it lives on its own until it is closed.
#pragma once

#include <string_view>

class CWnd;

void ShowCharacterMap(std::wstring_view face = {});
// The open one, or null.
CWnd* GetCharacterMap();
