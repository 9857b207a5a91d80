// Cuts a GIF into its frames. Each is decoded by the platform as a GIF of its own.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "Platform/Windows/Graphics/Bitmap.h"

struct PictureFrame {
    enum Disposal { kRestoreBackground = 2, kRestorePrevious = 3 };

    CBitmap pPicture{};  // empty when the frame could not be decoded
    CSize sizeFrame{};   // as the frame's description gives it
    CPoint ptOffset{};   // within the picture
    int nDelay = -1;     // in hundredths of a second; -1 when the file gives none
    int nDisposal = 0;

    // How long the frame stays: 100 ms instead of a very short delay, and at most 10 s. A frame without a delay of
    // its own is a part of the picture that the next one completes, so it does not stay at all.
    std::chrono::milliseconds Duration() const;
};

struct FramedPicture {
    CSize size{};
    std::vector<PictureFrame> frames{};
};

bool IsGif(std::string_view data);
// Reads up to the first damaged block, and drops the frames that cannot be decoded.
FramedPicture ReadGifFrames(std::string_view data);
// The frames of a GIF, or any other picture as one frame. No frames when the data is no picture.
FramedPicture ReadPictureFrames(std::string_view data);

// The whole picture as it looks while each frame is shown, on a transparent ground.
std::vector<CBitmap> ComposeFrames(const FramedPicture& picture);
