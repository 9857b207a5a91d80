/*
 * Passes data to the decoder installed last; before that, every picture comes out empty.
 */
#include "Platform/Windows/Graphics/PictureDecoder.h"

namespace {

PictureDecoder installedDecoder = nullptr;

}  // namespace

CBitmap DecodePicture(std::string_view data) {
    return installedDecoder ? installedDecoder(data) : CBitmap();
}

void SetPictureDecoder(PictureDecoder decoder) {
    installedDecoder = decoder;
}
