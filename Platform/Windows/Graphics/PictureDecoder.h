// Turns the contents of a picture file (SVG, GIF, BMP, JPEG, PNG) into a bitmap. The decoding itself is the
// toolkit's, which this layer does not link: Platform/Qt installs it.
#pragma once

#include <string_view>

#include "Platform/Windows/Graphics/Bitmap.h"

// Empty when the data is no picture. A GIF gives its whole logical screen with the first frame at its place, to be
// cropped by whoever wants the frame alone. An SVG is drawn at the width and height it states.
CBitmap DecodePicture(std::string_view data);

using PictureDecoder = CBitmap (*)(std::string_view data);
void SetPictureDecoder(PictureDecoder decoder);
