// Turns the contents of a picture file (SVG, GIF, BMP, JPEG, PNG) into a bitmap. The decoding itself is the
// toolkit's, which this layer does not link: Platform/Qt installs it.
#pragma once

#include <string_view>

#include "Platform/Windows/Graphics/Bitmap.h"

// Empty when the data is no picture. A GIF gives its first frame, on a transparent canvas of its logical screen's
// size; an SVG is drawn at the width and height it states.
CBitmap DecodePicture(std::string_view data);

using PictureDecoder = CBitmap (*)(std::string_view data);
void SetPictureDecoder(PictureDecoder decoder);
