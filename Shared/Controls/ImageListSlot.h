// One image list of a control: a common image list or an own one (CoolImageList.h), the control's own or lent to it.
// The button keeps its image sets in such slots and the tab control its lists; they draw and measure through the
// slot whichever kind it holds, and ask it which kind that is when a message hands a list over.
//
//     images_[kHotImages] = ImageListSlot(CCoolImageList::Create(16, 16), true);  // destroyed with the slot
//     images_[kIdleImages] = ImageListSlot::Lent(sharedArrows);                  // the caller keeps it alive
//     images_[set].Draw(dc, index, at, disabled);
#pragma once

#include <variant>

#include "Platform/Windows/Graphics/ImageList.h"
#include "Shared/Controls/CoolImageList.h"

class CDC;

class ImageListSlot {
public:
    ImageListSlot() = default;
    // A copy of the slot's own.
    explicit ImageListSlot(CImageList list) : list_(std::move(list)) {}
    // An own list; with `owned` it is destroyed with the slot. A null or invalid one leaves the slot empty.
    ImageListSlot(CCoolImageList* list, bool owned);
    // A list that the caller keeps alive while the slot holds it.
    static ImageListSlot Lent(const CImageList& list);

    ImageListSlot(ImageListSlot&& other) noexcept;
    ImageListSlot& operator=(ImageListSlot&& other) noexcept;
    ~ImageListSlot() { Reset(); }

    // Destroys an own list that the slot owns, and empties the slot.
    void Reset();
    // Empties the slot without destroying anything, and gives the own list it held, if any.
    CCoolImageList* Release();

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(list_); }
    bool IsCool() const { return std::holds_alternative<OwnList>(list_); }
    // True for the copy of a common list too.
    bool IsOwned() const;
    // Null unless the slot holds that kind.
    const CImageList* Common() const;
    CCoolImageList* Cool() const;

    // 0 without a list, or when an own list is no longer valid.
    int GetImageCount() const;
    CSize GetImageSize() const;
    // False, drawing nothing, for a bad index. A disabled image is engraved (own list) or pale (common list).
    bool Draw(CDC& dc, int index, CPoint at, bool disabled = false) const;
    // The image as a picture with transparency; empty for a bad index.
    CBitmap GetImage(int index) const;

private:
    struct Lending {
        const CImageList* list;
    };
    struct OwnList {
        CCoolImageList* list;
        bool owned;
    };

    std::variant<std::monostate, CImageList, Lending, OwnList> list_;
};
