// The product's own mouse pointers: a picture and the point of it that clicks, or several pictures shown in turn.
// A window shows its cursor while the mouse is over it (CWnd::SetCursor); the toolkit steps through the frames.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "Platform/Windows/Graphics/Bitmap.h"

struct CursorFrame {
    CBitmap picture;
    std::chrono::milliseconds duration{100};
};

struct Cursor {
    std::vector<CursorFrame> frames;
    CPoint hotSpot;
};

// A cursor is shared by the windows that show it and freed when the last lets go.
using HCURSOR = std::shared_ptr<const Cursor>;
