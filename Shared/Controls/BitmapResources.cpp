#include "Shared/Controls/BitmapResources.h"

#include "Platform/Windows/PictureResources.h"
#include "Shared/Controls/CoolImageList.h"
#include "Shared/Controls/GifFrames.h"

CBitmap LoadBitmapResource(const os::ModuleInfo* module, int id) {
    const os::ModuleInfo* found = FindPictureModule(id, module);
    return found ? LoadPicture(id, *found) : CBitmap();
}

SplitImage SplitBitmapResource(const os::ModuleInfo* module, int id, COLORREF maskColor, UINT flags) {
    return SplitBitmap(LoadBitmapResource(module, id), maskColor, flags);
}

COLORREF GetBitmapCornerColour(const os::ModuleInfo* module, int id) {
    return GetBitmapCornerColour(LoadBitmapResource(module, id));
}

std::optional<CImageList> CreateImageListFromBitmap(const CBitmap& strip, int imageWidth, COLORREF maskColor,
                                                    UINT flags) {
    const int width = imageWidth == 0 ? strip.Width() : imageWidth;
    if (strip.IsEmpty() || width <= 0) return std::nullopt;
    const SplitImage split = SplitBitmap(strip, maskColor, flags);
    return CImageList(JoinImageAndMask(split.image, split.mask), width);
}

CCoolImageList* CreateCoolImageListFromBitmap(const CBitmap& strip, int imageWidth, COLORREF maskColor, UINT flags) {
    const int width = imageWidth == 0 ? strip.Width() : imageWidth;
    if (strip.IsEmpty() || width <= 0) return nullptr;
    const SplitImage split = SplitBitmap(strip, maskColor, flags);
    // Adding takes one image, so the whole strip goes in as one, which is then seen as the images it holds.
    CCoolImageList* list = CCoolImageList::Create(strip.Width(), strip.Height());
    if (CCoolImageList::Add(list, split.image, split.mask) < 0) {
        CCoolImageList::Destroy(list);
        return nullptr;
    }
    list->imageWidth = width;
    list->count = strip.Width() / width;
    const CRect images{0, 0, list->count * width, strip.Height()};
    list->imageStrip = images.IsRectEmpty() ? CBitmap() : list->imageStrip.Cropped(images);
    list->maskStrip = images.IsRectEmpty() ? CBitmap() : list->maskStrip.Cropped(images);
    return list;
}

std::optional<CImageList> CreateImageListFromResource(const os::ModuleInfo* module, int id, int imageWidth,
                                                      COLORREF maskColor, UINT flags) {
    return CreateImageListFromBitmap(LoadBitmapResource(module, id), imageWidth, maskColor, flags);
}

CCoolImageList* CreateCoolImageListFromResource(const os::ModuleInfo* module, int id, int imageWidth,
                                                COLORREF maskColor, UINT flags) {
    return CreateCoolImageListFromBitmap(LoadBitmapResource(module, id), imageWidth, maskColor, flags);
}

HCURSOR LoadAnimatedCursor(const os::ModuleInfo* module, int id) {
    constexpr CSize kCursorSize{32, 32};
    const os::ModuleInfo* found = FindPictureModule(id, module);
    if (!found) return nullptr;
    const FramedPicture picture = ReadPictureFrames(PictureFileData(id, *found));
    const std::vector<CBitmap> shown = ComposeFrames(picture);
    auto cursor = std::make_shared<Cursor>();
    // A frame without a delay is only a part of the next one.
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::chrono::milliseconds duration = picture.frames[i].Duration();
        if (duration.count() == 0 && i + 1 < shown.size()) continue;
        cursor->frames.push_back({shown[i].Scaled(kCursorSize), duration.count() > 0 ? duration : CursorFrame().duration});
    }
    if (cursor->frames.empty()) return nullptr;
    return cursor;
}
