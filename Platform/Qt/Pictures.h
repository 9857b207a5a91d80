// Pictures of what the program shows, saved as PNG files. None of this needs a display.
#pragma once

#include <string>

class CBitmap;
class CWnd;
class GcDbDatabase;
class GcDbObjectId;
struct CSize;

// The window with everything in it, as it looks or would look on screen.
CBitmap TakeWindowPicture(CWnd& window);
// What a block record holds, fitted into a preview of that size.
CBitmap TakeBlockPicture(GcDbObjectId blockId, CSize size);

// These return false when the file cannot be written.
bool SavePicture(const CBitmap& picture, const std::wstring& path);
bool SaveWindowPicture(CWnd& window, const std::wstring& path);
// The whole of the drawing's current space.
bool SaveDrawingPicture(GcDbDatabase& drawing, const std::wstring& path);
