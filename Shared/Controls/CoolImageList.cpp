/*
 * Keeps two strips of cells in step, one of colours and one of masks, and joins them again into
 * pictures for drawing. Add, AddIcon and AddMasked all end in Replace, which writes the cell;
 * Remove and RemoveAll take cells out. A strip is not edited in place: a new bitmap is built and
 * takes over from the old one, and `count` follows. GetIcon and Draw cut the cell of an index out
 * of both strips, so the two must keep the same width and the same order of cells.
 */
#include "Shared/Controls/CoolImageList.h"

#include <algorithm>
#include <new>

#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/Bitmaps.h"

namespace {

using Pixel = CBitmap::Pixel;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr Pixel kOpaque = 0xFF000000;
constexpr Pixel kWhitePixel = 0xFFFFFFFF;
constexpr Pixel kBlackPixel = kOpaque;

Pixel Grey(unsigned level) {
    return kOpaque | level * 0x010101;
}

// How much of the target a mask pixel lets through, from 0 (none: opaque) to 255 (all: transparent).
unsigned Clearness(Pixel mask) {
    return mask >> 8 & 0xFF;
}

// A bitmap of `size` that holds `source` at its top left corner, laid over `background`.
CBitmap Cell(const CBitmap& source, CSize size, COLORREF background) {
    CBitmap cell(size, background);
    if (cell.IsEmpty()) return cell;
    CDC dc(cell);
    dc.BitBlt({0, 0}, source);
    return cell;
}

// The strip with one cell of `width` put in at `x`; the strip grows to hold it.
CBitmap WithCell(const CBitmap& strip, int stripWidth, int x, const CBitmap& cell, COLORREF background) {
    CBitmap result({stripWidth, cell.Height()}, background);
    CDC dc(result);
    // The old strip goes first: on a replacement it still holds the former image at `x`, which the
    // new cell must cover.
    dc.BitBlt({0, 0}, strip);
    dc.BitBlt({x, 0}, cell);
    return result;
}

// The strip without the cell at `x`, the cells after it moved one width to the left.
CBitmap WithoutCell(const CBitmap& strip, int x, int width) {
    // With three cells of 16 and `x` = 16, columns 0 to 15 stay and columns 32 to 47 move to 16.
    CBitmap result({strip.Width() - width, strip.Height()});
    CDC dc(result);
    dc.BitBlt({0, 0}, strip.Cropped({0, 0, x, strip.Height()}));
    dc.BitBlt({x, 0}, strip.Cropped({x + width, 0, strip.Width(), strip.Height()}));
    return result;
}

CRect CellRect(const CCoolImageList& list, int index) {
    return {CPoint{index * list.imageWidth, 0}, CSize{list.imageWidth, list.imageHeight}};
}

bool HasImage(const CCoolImageList* list, int index) {
    return CCoolImageList::IsValid(list) && index >= 0 && index < list->count && !list->imageStrip.IsEmpty();
}

// Black where the image shows and is not white, white elsewhere: the shape that a disabled image is engraved with.
CBitmap EngravingOf(const CCoolImageList& list, int index) {
    const CRect cell = CellRect(list, index);
    CBitmap engraving = list.maskStrip.Cropped(cell);
    const CBitmap image = list.imageStrip.Cropped(cell);
    const std::span<const Pixel> colors = image.Pixels();
    std::span<Pixel> shape = engraving.MutablePixels();
    for (size_t i = 0; i < shape.size(); ++i) {
        // A mask grey of 128 or more counts as clear, so a soft edge becomes a hard one. The alpha
        // byte is filled in before the comparison so that the colour alone decides. `shape` starts
        // as the mask, so each pixel is read before it is overwritten.
        const bool clear = Clearness(shape[i]) >= 128 || (colors[i] | kOpaque) == kWhitePixel;
        shape[i] = clear ? kWhitePixel : kBlackPixel;
    }
    return engraving;
}

}  // namespace

CCoolImageList* CCoolImageList::Create(int imageWidth, int imageHeight) {
    auto* list = new (std::nothrow) CCoolImageList;
    if (!list) return nullptr;
    // IsValid wants both marks. `self` holds the record's own address, so a copy of the record at
    // another address is refused.
    list->checkWord = kCheckWord;
    list->self = list;
    list->imageWidth = imageWidth;
    list->imageHeight = imageHeight;
    return list;
}

bool CCoolImageList::Destroy(CCoolImageList* list) {
    if (!IsValid(list)) return false;
    list->checkWord = 0;
    list->self = nullptr;
    delete list;
    return true;
}

// Null is sorted out first; another pointer is read through, so it must at least lead to readable
// memory.
bool CCoolImageList::IsValid(const CCoolImageList* list) {
    return list != nullptr && list->self == list && list->checkWord == kCheckWord;
}

int CCoolImageList::GetImageCount(const CCoolImageList* list) {
    return IsValid(list) ? list->count : -1;
}

bool CCoolImageList::GetImageSize(const CCoolImageList* list, int* width, int* height) {
    if (!IsValid(list)) return false;
    if (width) *width = list->imageWidth;
    if (height) *height = list->imageHeight;
    return true;
}

// The count as index makes Replace append. With 3 images the new one goes in at 3, the count
// becomes 4 and the result is 3.
int CCoolImageList::Add(CCoolImageList* list, const CBitmap& image, const CBitmap& mask) {
    if (!IsValid(list) || !Replace(list, list->count, image, mask)) return -1;
    return list->count - 1;
}

int CCoolImageList::AddIcon(CCoolImageList* list, const CBitmap& icon) {
    if (!IsValid(list) || !ReplaceIcon(list, list->count, icon)) return -1;
    return list->count - 1;
}

int CCoolImageList::AddMasked(CCoolImageList* list, const CBitmap& bitmap, COLORREF maskColor) {
    if (!IsValid(list)) return -1;
    // The bitmap counts as one image: of one wider than a cell, just the leftmost part gets into
    // the list.
    const SplitImage split = SplitBitmap(bitmap, maskColor);
    return Add(list, split.image, split.mask);
}

bool CCoolImageList::Replace(CCoolImageList* list, int index, const CBitmap& image, const CBitmap& mask) {
    if (!IsValid(list)) return false;
    const CSize size{list->imageWidth, list->imageHeight};
    // Black in the image with white in the mask is a transparent pixel, so the part of a cell that
    // a small picture leaves uncovered stays clear.
    const CBitmap imageCell = Cell(image, size, kBlack);
    const CBitmap maskCell = Cell(mask, size, kWhite);
    if (imageCell.IsEmpty()) return false;
    // The first image is image 0 whatever index it was given, -1 too.
    if (list->imageStrip.IsEmpty()) {
        list->imageStrip = imageCell;
        list->maskStrip = maskCell;
        list->count = 1;
        return true;
    }
    if (index < 0) return false;
    // With 3 images of width 16, index 7 appends: the strips become 64 wide and the cell goes in
    // at 48, as image 3. Index 1 keeps them 48 wide and writes at 16.
    const bool append = index >= list->count;
    const int stripWidth = (list->count + (append ? 1 : 0)) * size.cx;
    const int x = (append ? list->count : index) * size.cx;
    list->imageStrip = WithCell(list->imageStrip, stripWidth, x, imageCell, kBlack);
    list->maskStrip = WithCell(list->maskStrip, stripWidth, x, maskCell, kWhite);
    if (append) ++list->count;
    return true;
}

bool CCoolImageList::ReplaceIcon(CCoolImageList* list, int index, const CBitmap& icon) {
    if (!IsValid(list) || icon.IsEmpty()) return false;
    // The icon's colour on black is the image, its transparency on white the mask.
    const CBitmap scaled = icon.Scaled({list->imageWidth, list->imageHeight});
    // A half-transparent pixel comes out darkened by its alpha, ready to be added to a target that
    // the mask has darkened.
    CBitmap image = Cell(scaled, scaled.Size(), kBlack);
    CBitmap mask = image;
    const std::span<const Pixel> pixels = scaled.Pixels();
    std::span<Pixel> clearness = mask.MutablePixels();
    // The top byte is the alpha: 255 gives black, 0 gives white and 64 a grey of 191.
    for (size_t i = 0; i < clearness.size(); ++i) clearness[i] = Grey(255 - (pixels[i] >> 24));
    return Replace(list, index, image, mask);
}

bool CCoolImageList::Remove(CCoolImageList* list, int index) {
    if (!IsValid(list) || index < 0 || index >= list->count) return false;
    // Replace knows an empty list by its empty strip, so the last image goes by way of RemoveAll.
    if (list->count == 1) return RemoveAll(list);
    const int x = index * list->imageWidth;
    list->imageStrip = WithoutCell(list->imageStrip, x, list->imageWidth);
    list->maskStrip = WithoutCell(list->maskStrip, x, list->imageWidth);
    --list->count;
    return true;
}

bool CCoolImageList::RemoveAll(CCoolImageList* list) {
    if (!IsValid(list)) return false;
    list->count = 0;
    list->imageStrip = {};
    list->maskStrip = {};
    return true;
}

bool CCoolImageList::Draw(const CCoolImageList* list, int index, CDC& dc, int x, int y, int mode) {
    if (!HasImage(list, index)) return false;
    if (mode >= 0) {
        dc.BitBlt({x, y}, GetIcon(list, index));
    } else {
        const CBitmap engraving = EngravingOf(*list, index);
        // The highlight is drawn first, one pixel down and to the right, and the shadow then
        // covers it where they overlap, which leaves a light rim at the lower right.
        dc.BitBlt({x + 1, y + 1}, engraving, RasterOp::kBrushOnBlack, GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.BitBlt({x, y}, engraving, RasterOp::kBrushOnBlack, GetSysColor(COLOR_BTNSHADOW));
    }
    return true;
}

CBitmap CCoolImageList::GetIcon(const CCoolImageList* list, int index) {
    if (!HasImage(list, index)) return {};
    const CRect cell = CellRect(*list, index);
    return JoinImageAndMask(list->imageStrip.Cropped(cell), list->maskStrip.Cropped(cell));
}

std::optional<CImageList> CCoolImageList::ToImageList(CCoolImageList* list, bool destroySource) {
    if (!IsValid(list)) return std::nullopt;
    CImageList images(CSize{list->imageWidth, list->imageHeight});
    for (int index = 0; index < list->count; ++index) images.Add(GetIcon(list, index));
    if (destroySource) Destroy(list);
    return images;
}

CCoolImageList* CCoolImageList::FromImageList(const CImageList& source) {
    const CSize size = source.GetImageSize();
    if (size.cx <= 0 || size.cy <= 0) return nullptr;
    CCoolImageList* list = Create(size.cx, size.cy);
    // The test of `list` covers a failed Create, and the result is then null. A source with a size
    // but no images gives an empty list.
    for (int index = 0; list && index < source.GetImageCount(); ++index) AddIcon(list, source.GetImage(index));
    return list;
}
