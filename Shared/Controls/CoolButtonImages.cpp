// The button's three image sets, the hot images that follow each other on a timer, and the AVI clip that may take
// the hot set's place.
#include "Platform/Windows/PictureResources.h"
#include "Shared/Controls/BitmapResources.h"
#include "Shared/Controls/CoolButton.h"

namespace {

bool IsImageSet(int set) {
    return set >= CCoolButton::kIdleImages && set < CCoolButton::kImageSetCount;
}

}  // namespace

bool CCoolButton::HasImages() const {
    return HasAviClip() || std::ranges::any_of(images_, [](const ImageListSlot& set) { return !set.IsEmpty(); });
}

void CCoolButton::Install(int set, ImageListSlot images) {
    if (!IsImageSet(set)) return;
    if (set == kHotImages && Has(kAviClip)) {
        StopClip();
        coolStyle_ &= ~kAviClip;
        aviId_ = 0;
    }
    if (!images.IsEmpty()) imageSize_ = images.GetImageSize();
    images_[set] = std::move(images);
    imageIndex_ = 0;
}

void CCoolButton::ClearImages() {
    StopClip();
    for (ImageListSlot& set : images_) set.Reset();
    aviId_ = 0;
    coolStyle_ &= ~kAviClip;
}

void CCoolButton::SetBitmap(const CBitmap& bitmap, int set, int imageWidth, COLORREF maskColor, UINT flags) {
    const int width = imageWidth != 0 ? imageWidth : bitmap.Width();
    if (bitmap.IsEmpty() || width <= 0 || !IsImageSet(set)) return;
    if (Has(kCoolLists))
        return Install(set, ImageListSlot(CreateCoolImageListFromBitmap(bitmap, width, maskColor, flags), true));
    std::optional<CImageList> list = CreateImageListFromBitmap(bitmap, width, maskColor, flags);
    if (list) Install(set, ImageListSlot(std::move(*list)));
}

// The button's resource module first, then the module's own resource module, the caller and any loaded module.
void CCoolButton::LoadBitmap(int bitmapId, int set, int imageWidth, COLORREF maskColor, UINT flags) {
    if (bitmapId == 0 || LoadBitmapResource(resourceModule_, bitmapId).IsEmpty()) return;
    if (!IsImageSet(set)) return;
    ImageListSlot slot;
    if (Has(kCoolLists)) {
        slot = ImageListSlot(CreateCoolImageListFromResource(resourceModule_, bitmapId, imageWidth, maskColor, flags),
                             true);
    } else if (std::optional<CImageList> list =
                   CreateImageListFromResource(resourceModule_, bitmapId, imageWidth, maskColor, flags)) {
        slot = ImageListSlot(std::move(*list));
    }
    Install(set, std::move(slot));
    if (!images_[set].IsEmpty()) Redraw();
}

void CCoolButton::SetIcon(const CBitmap& icon, int set) {
    if (icon.IsEmpty() || !IsImageSet(set)) return;
    if (Has(kCoolLists)) {
        CCoolImageList* list = CCoolImageList::Create(icon.Width(), icon.Height());
        CCoolImageList::AddIcon(list, icon);
        Install(set, ImageListSlot(list, true));
    } else {
        CImageList list(icon.Size());
        list.Add(icon);
        Install(set, ImageListSlot(std::move(list)));
    }
    Redraw();
}

void CCoolButton::SetImageList(const CImageList* images, int set, bool owned) {
    if (!IsImageSet(set)) return;
    ImageListSlot slot;
    if (images) slot = owned ? ImageListSlot(*images) : ImageListSlot::Lent(*images);
    Install(set, std::move(slot));
    Redraw();
}

void CCoolButton::SetImageList(CImageList images, int set) {
    if (!IsImageSet(set)) return;
    Install(set, ImageListSlot(std::move(images)));
    Redraw();
}

void CCoolButton::SetCoolImageList(CCoolImageList* images, int set, bool owned) {
    if (!IsImageSet(set)) return;
    Install(set, ImageListSlot(images, owned));
    Redraw();
}

const ImageListSlot* CCoolButton::GetImageList(int set) const {
    if (IsImageSet(set)) return images_[set].IsEmpty() ? nullptr : &images_[set];
    for (const ImageListSlot& images : images_) {
        if (!images.IsEmpty()) return &images;
    }
    return nullptr;
}

int CCoolButton::GetImageIndex() const {
    return HasImages() ? imageIndex_ : -1;
}

int CCoolButton::SetImageIndex(int index) {
    if (!HasImages()) return -1;
    int count = 0;
    for (const ImageListSlot& images : images_) count = std::max(count, images.GetImageCount());
    if (index < 0 || index >= count) return -1;
    const int former = std::exchange(imageIndex_, index);
    if (IsWindow()) Redraw();
    return former;
}

int CCoolButton::SetAnimationPeriod(int milliseconds) {
    if (animationTimer_) SetTimer(kAnimationTimer, milliseconds);
    return std::exchange(animationPeriod_, milliseconds);
}

bool CCoolButton::EnableAnimation(bool enable) {
    const bool former = Has(kAnimated);
    coolStyle_ = enable ? coolStyle_ | kAnimated : coolStyle_ & ~kAnimated;
    if (former != enable && animationTimer_) SendMessage(WM_TIMER, kAnimationTimer);
    return former;
}

// BM_SETIMAGE starts afresh, whatever it is given.
void CCoolButton::OnSetImage(int kind, const Image* image) {
    ClearImages();
    imageSize_ = {};
    imageIndex_ = animationFrame_ = -1;
    if (!image) return;
    const bool any = kind == kAnyImage;
    if (const auto* bitmap = std::get_if<CBitmap>(image);
        bitmap && !bitmap->IsEmpty() && (any || kind == kImageBitmap)) {
        SetBitmap(*bitmap, kIdleImages, 0, kCornerColor, 0);
        return Redraw();
    }
    if (any || kind == kImageList) {
        ImageListSlot slot;
        if (const auto* cool = std::get_if<CCoolImageList*>(image); cool && Has(kCoolLists)) {
            slot = ImageListSlot(*cool, false);
        } else if (const auto* common = std::get_if<const CImageList*>(image); common && *common && !Has(kCoolLists)) {
            slot = ImageListSlot::Lent(**common);
        }
        if (slot.GetImageSize() != CSize{}) {
            imageSize_ = slot.GetImageSize();
            images_[kIdleImages] = std::move(slot);
            imageIndex_ = 0;
            return Redraw();
        }
    }
    if (const auto* id = std::get_if<int>(image); id && (any || kind == kImageResource)) {
        if (!LoadBitmapResource(resourceModule_, *id).IsEmpty()) {
            LoadBitmap(*id, kIdleImages, 0, kCornerColor, 0);
        }
    }
}

void CCoolButton::SetAvi(int aviId, int width, int height) {
    images_[kHotImages].Reset();
    aviId_ = aviId;
    imageSize_ = {width, height};
    coolStyle_ |= kAviClip;
    if (IsWindow() && !animation_.IsWindow()) {
        const UINT style = WS_CHILD | WS_DISABLED | ACS_CENTER | (Has(kTransparentAvi) ? UINT{ACS_TRANSPARENT} : 0);
        animation_.Create(style, CRect{}, this, 1);
    }
}

void CCoolButton::StartAnimation(int period) {
    SetTimer(kAnimationTimer, period);
    animationTimer_ = true;
}

void CCoolButton::StopAnimation() {
    if (std::exchange(animationTimer_, false)) KillTimer(kAnimationTimer);
    StopClip();
}

void CCoolButton::PlayClip() {
    if (!HasAviClip() || !IsWindow()) return;
    if (!animation_.IsWindow()) SetAvi(aviId_, imageSize_.cx, imageSize_.cy);
    CRect image;
    CalcLayout(&image);
    animation_.MoveWindow(image);
    animation_.ShowWindow(SW_SHOW);
    const os::ModuleInfo* module = FindPictureModule(aviId_, resourceModule_);
    if (module && animation_.Open(aviId_, *module)) animation_.Play(0, -1, -1);
}

void CCoolButton::StopClip() {
    if (!animation_.IsWindow()) return;
    animation_.Close();
    animation_.ShowWindow(SW_HIDE);
}
