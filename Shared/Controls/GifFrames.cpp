/*
 * Walks the blocks of a GIF by their sizes and builds a small GIF around each image block, so that
 * the platform's decoder does the unpacking. ReadGifFrames pairs an image with the graphic control
 * block before it; DecodeFrame joins the file's header, that control and the image, and crops the
 * result to the frame. ComposeFrames replays the cropped frames on one canvas. Header fields and
 * block sizes are read through Byte, so a cut file gives zeros, which end the walk.
 */
#include "Shared/Controls/GifFrames.h"

#include <algorithm>
#include <string>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/PictureDecoder.h"

namespace {

enum BlockKind { kExtension = 0x21, kImage = 0x2C, kTrailer = 0x3B };
constexpr int kGraphicControl = 0xF9;
constexpr size_t kGraphicControlSize = 8;
constexpr size_t kScreenHeaderSize = 13;
constexpr size_t kImageHeaderSize = 11;
// A header may claim any size; no preview is this large.
constexpr int kLargestSide = 8192;

// 0 beyond the end.
int Byte(std::string_view data, size_t at) {
    return at < data.size() ? static_cast<unsigned char>(data[at]) : 0;
}

int Word(std::string_view data, size_t at) {
    return Byte(data, at) | Byte(data, at + 1) << 8;
}

size_t ColorTableSize(int packed) {
    // The low three bits give the exponent: 0x81 means 3 << 2, or 12 bytes for four colours.
    return packed & 0x80 ? 3u << ((packed & 7) + 1) : 0;
}

// The block that `rest` begins with; empty at the trailer and for an unknown or cut block.
std::string_view FirstBlock(std::string_view rest) {
    const int kind = Byte(rest, 0);
    if (kind != kExtension && kind != kImage) return {};
    // Sub-blocks start after the label of an extension, or after the image header and its local
    // colour table. A zero size ends them; since Byte gives 0 past the end, cut data stops the
    // loop too and is told apart by the position.
    size_t at = kind == kExtension ? 2 : kImageHeaderSize + ColorTableSize(Byte(rest, 9));
    while (const int size = Byte(rest, at)) at += size + 1;
    return at < rest.size() ? rest.substr(0, at + 1) : std::string_view();
}

PictureFrame DecodeFrame(std::string_view header, std::string_view control, std::string_view image) {
    PictureFrame frame{.sizeFrame = {Word(image, 5), Word(image, 7)}, .ptOffset = {Word(image, 1), Word(image, 3)}};
    const CSize size = frame.sizeFrame;
    if (std::max(size.cx, size.cy) > kLargestSide) return frame;
    const CBitmap screen = DecodePicture(std::string(header).append(control).append(image) + char{kTrailer});
    // The header carries the whole picture's size, so the frame's own rectangle is cut out of the
    // decoded screen.
    if (!screen.IsEmpty()) frame.pPicture = screen.Cropped({frame.ptOffset, size});
    if (control.size() == kGraphicControlSize) {
        frame.nDelay = Word(control, 4);
        // Bits 2 to 4: a packed byte of 0x09 gives 2, which is kRestoreBackground.
        frame.nDisposal = Byte(control, 3) >> 2 & 7;
    }
    return frame;
}

}  // namespace

std::chrono::milliseconds PictureFrame::Duration() const {
    if (nDelay == -1) return {};
    return std::chrono::milliseconds(nDelay < 5 ? 100 : std::min(nDelay * 10, 10'000));
}

bool IsGif(std::string_view data) {
    return data.starts_with("GIF87a") || data.starts_with("GIF89a");
}

FramedPicture ReadGifFrames(std::string_view data) {
    FramedPicture gif{.size = {Word(data, 6), Word(data, 8)}};
    if (std::max(gif.size.cx, gif.size.cy) > kLargestSide) return gif;
    const std::string_view header = data.substr(0, kScreenHeaderSize + ColorTableSize(Byte(data, 10)));
    std::string_view rest = data.substr(header.size());
    std::string_view control;
    for (std::string_view block = FirstBlock(rest); !block.empty(); block = FirstBlock(rest)) {
        rest.remove_prefix(block.size());
        if (Byte(block, 0) == kImage) {
            PictureFrame frame = DecodeFrame(header, control, block);
            if (!frame.pPicture.IsEmpty()) gif.frames.push_back(std::move(frame));
            // A control block serves one image only, even one that failed to decode; other
            // extensions in between leave it waiting.
            control = {};
        } else if (Byte(block, 1) == kGraphicControl) {
            control = block;
        }
    }
    return gif;
}

FramedPicture ReadPictureFrames(std::string_view data) {
    if (IsGif(data)) return ReadGifFrames(data);
    const CBitmap picture = DecodePicture(data);
    if (picture.IsEmpty()) return {};
    return {picture.Size(), {PictureFrame{.pPicture = picture, .sizeFrame = picture.Size()}}};
}

std::vector<CBitmap> ComposeFrames(const FramedPicture& picture) {
    std::vector<CBitmap> shown;
    CBitmap canvas(picture.size);
    for (const PictureFrame& frame : picture.frames) {
        const CRect place{frame.ptOffset, frame.pPicture.Size()};
        // Taken before drawing, because kRestorePrevious puts back what was there. Disposal comes
        // after the push, as it prepares the canvas for the next frame.
        const CBitmap covered = canvas.Cropped(place);
        CDC(canvas).BitBlt(frame.ptOffset, frame.pPicture);
        shown.push_back(canvas);
        if (frame.nDisposal == PictureFrame::kRestoreBackground) canvas.Clear(place);
        if (frame.nDisposal == PictureFrame::kRestorePrevious) canvas.Paste(frame.ptOffset, covered);
    }
    return shown;
}
