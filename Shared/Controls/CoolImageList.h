// The own image list of the controls that paint themselves: one strip of images side by side and one strip of
// masks. It is a plain record passed around by pointer, and every operation first makes sure that the pointer really
// names a list, so that a control can keep it in the same slot as a common image list (ImageListSlot.h) and a
// pointer to something else is refused instead of being drawn from. Destroying a list clears its check word first.
//
//     CCoolImageList* arrows = CCoolImageList::Create(16, 16);
//     CCoolImageList::AddMasked(arrows, LoadPicture(kArrows), kCornerColor);
//     CCoolImageList::Draw(arrows, 0, dc, 4, 4, CCoolImageList::kDisabledLook);
//     CCoolImageList::Destroy(arrows);
//
// In the image strip a transparent pixel is black; in the mask strip it is white, an opaque one black. Drawing
// darkens the target by the mask and adds the image, which for such a pair is the same as AND and then OR. A mask
// may also hold greys, the antialiased edges of a picture: a grey pixel lets that much of the target through.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/Windows/Graphics/Bitmap.h"
#include "Platform/Windows/Graphics/ImageList.h"
#include "Shared/Controls/Bitmaps.h"

struct CCoolImageList {
    static constexpr std::uint32_t kCheckWord = 48;
    // A negative drawing mode gives the engraved look of a disabled control; the controls pass this one.
    static constexpr int kDisabledLook = static_cast<int>(0x80000000);

    // A new empty list, to be freed by Destroy or handed to an owner. Null when there is no memory for it.
    static CCoolImageList* Create(int imageWidth, int imageHeight);
    static bool Destroy(CCoolImageList* list);
    // Not null, pointing at itself and carrying the check word.
    static bool IsValid(const CCoolImageList* list);

    // -1 for an invalid list.
    static int GetImageCount(const CCoolImageList* list);
    static bool GetImageSize(const CCoolImageList* list, int* width, int* height);

    // The index of the new image, -1 on failure. The caller keeps the bitmaps it passes.
    static int Add(CCoolImageList* list, const CBitmap& image, const CBitmap& mask);
    // An icon is a picture with transparency.
    static int AddIcon(CCoolImageList* list, const CBitmap& icon);
    // Cuts the mask from the bitmap by the colour (kCornerColor, CLR_NONE or a colour).
    static int AddMasked(CCoolImageList* list, const CBitmap& bitmap, COLORREF maskColor);
    // An index at or beyond the count appends. Into an empty list the pair goes as image 0, whatever the index.
    static bool Replace(CCoolImageList* list, int index, const CBitmap& image, const CBitmap& mask);
    static bool ReplaceIcon(CCoolImageList* list, int index, const CBitmap& icon);
    // False, and no change, for an index outside the list.
    static bool Remove(CCoolImageList* list, int index);
    static bool RemoveAll(CCoolImageList* list);

    // Draws image `index` with its top left corner at (x, y): as it is for a mode of 0 or more, engraved in the
    // highlight and shadow colours for a negative one.
    static bool Draw(const CCoolImageList* list, int index, CDC& dc, int x, int y, int mode);
    // The image as an icon; empty for an invalid list or index.
    static CBitmap GetIcon(const CCoolImageList* list, int index);

    // A common image list with the same images; nothing for an invalid list. `destroySource` destroys this one.
    static std::optional<CImageList> ToImageList(CCoolImageList* list, bool destroySource);
    // Null when the source has no image size.
    static CCoolImageList* FromImageList(const CImageList& source);

    // Destroys a list held by a unique_ptr.
    struct Deleter {
        void operator()(CCoolImageList* list) const { Destroy(list); }
    };

    // The record itself. Only the operations above should change it.
    std::uint32_t checkWord = 0;
    const CCoolImageList* self = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
    int count = 0;
    CBitmap imageStrip;  // count × width by height; empty while the list has never held an image
    CBitmap maskStrip;   // the same size
};

using CoolImageListPtr = std::unique_ptr<CCoolImageList, CCoolImageList::Deleter>;
