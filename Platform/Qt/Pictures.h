// Saves what the program shows as PNG files. None of this needs a display.
#pragma once

#include <string>

class CWnd;
class GcDbDatabase;

// The window with everything in it, as it looks or would look on screen. False when the file cannot be written.
bool SaveWindowPicture(CWnd& window, const std::wstring& path);

// The whole of the drawing's current space. False when the file cannot be written.
bool SaveDrawingPicture(GcDbDatabase& drawing, const std::wstring& path);
