// The silent clips that animation controls play: a RIFF AVI file with one video stream, its frames uncompressed
// (1, 4, 8, 16, 24 or 32 bits a pixel) or run-length encoded with 8 or 4 bits a pixel. Encoded frames may change
// only some pixels of the frame before them. Any other file, or a damaged one, gives no clip.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Windows/Graphics/Bitmap.h"

struct AviClip {
    CSize size;
    int frameMicroseconds = 0;  // the time each frame is shown
    std::vector<CBitmap> frames;
};

std::optional<AviClip> ReadAviClip(std::string_view file);

// BI_ compression codes of a frame, as the file gives them.
enum : unsigned { kAviUncompressed = 0, kAviRle8 = 1, kAviRle4 = 2 };
