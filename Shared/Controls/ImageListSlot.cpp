/*
 * Keeps one of four states in a variant: nothing, a copied common list, a pointer to a lent common
 * list, or a pointer to an own list with an ownership flag. Drawing and measuring ask Common first
 * and otherwise hand Cool to CCoolImageList. The variant by itself frees only the copy, so an
 * owned list has to leave through Reset, Release or a move.
 */
#include "Shared/Controls/ImageListSlot.h"

#include <algorithm>
#include <utility>

#include "Platform/Windows/Graphics/DeviceContext.h"

ImageListSlot::ImageListSlot(CCoolImageList* list, bool owned) {
    if (CCoolImageList::IsValid(list)) list_ = OwnList{list, owned};
}

ImageListSlot ImageListSlot::Lent(const CImageList& list) {
    ImageListSlot slot;
    slot.list_ = Lending{&list};
    return slot;
}

// The source is emptied, since the pointer would otherwise stay in it and both destructors would
// destroy the list.
ImageListSlot::ImageListSlot(ImageListSlot&& other) noexcept : list_(std::exchange(other.list_, std::monostate{})) {}

ImageListSlot& ImageListSlot::operator=(ImageListSlot&& other) noexcept {
    // Assigning to the variant alone would drop an owned list without destroying it, hence Reset;
    // the check keeps a self-assignment from destroying the list it should keep.
    if (this != &other) {
        Reset();
        list_ = std::exchange(other.list_, std::monostate{});
    }
    return *this;
}

void ImageListSlot::Reset() {
    if (const auto* cool = std::get_if<OwnList>(&list_); cool && cool->owned) CCoolImageList::Destroy(cool->list);
    list_ = std::monostate{};
}

CCoolImageList* ImageListSlot::Release() {
    CCoolImageList* const list = Cool();
    list_ = std::monostate{};
    return list;
}

bool ImageListSlot::IsOwned() const {
    if (const auto* cool = std::get_if<OwnList>(&list_)) return cool->owned;
    return std::holds_alternative<CImageList>(list_);
}

const CImageList* ImageListSlot::Common() const {
    // Points into the slot itself, so it is valid only until the slot changes.
    if (const auto* copy = std::get_if<CImageList>(&list_)) return copy;
    if (const auto* lending = std::get_if<Lending>(&list_)) return lending->list;
    return nullptr;
}

CCoolImageList* ImageListSlot::Cool() const {
    const auto* cool = std::get_if<OwnList>(&list_);
    return cool ? cool->list : nullptr;
}

int ImageListSlot::GetImageCount() const {
    if (const CImageList* common = Common()) return common->GetImageCount();
    return std::max(CCoolImageList::GetImageCount(Cool()), 0);
}

CSize ImageListSlot::GetImageSize() const {
    if (const CImageList* common = Common()) return common->GetImageSize();
    CSize size;
    CCoolImageList::GetImageSize(Cool(), &size.cx, &size.cy);
    return size;
}

bool ImageListSlot::Draw(CDC& dc, int index, CPoint at, bool disabled) const {
    if (const CImageList* common = Common()) {
        const CBitmap image = common->GetImage(index);
        if (image.IsEmpty()) return false;
        dc.BitBlt(at, disabled ? image.Disabled() : image);
        return true;
    }
    return CCoolImageList::Draw(Cool(), index, dc, at.x, at.y, disabled ? CCoolImageList::kDisabledLook : 0);
}

CBitmap ImageListSlot::GetImage(int index) const {
    if (const CImageList* common = Common()) return common->GetImage(index);
    return CCoolImageList::GetIcon(Cool(), index);
}
