/*
 * Keeps a box for each entity of one space and answers picks and box selections in two stages:
 * Near sifts by box, then exact pictures are built where the boxes do not settle the matter. Cover
 * fills the index and Update renews single entries, adding those it has not met. places_ maps an
 * id to its position in entries_, which stays the same until Forget.
 */
#include "Platform/Editor/Internal/EntityIndex.h"

#include <algorithm>

#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace editor {

namespace {

GcGiPicture PickablePicture(GcDbObjectId id) {
    const auto* entity = Peek<GcDbEntity>(id);
    return entity ? GcGiPicture::of(*entity, {.forPicking = true}) : GcGiPicture();
}

// Taking away a box that touches no side of the whole leaves the whole as it was.
bool IsWellInside(const GcGeExtents& box, const GcGeExtents& whole) {
    if (box.isEmpty()) return true;
    const GcGePoint3d& low = box.minPoint();
    const GcGePoint3d& high = box.maxPoint();
    return low.x > whole.minPoint().x && low.y > whole.minPoint().y && low.z > whole.minPoint().z &&
           high.x < whole.maxPoint().x && high.y < whole.maxPoint().y && high.z < whole.maxPoint().z;
}

}  // namespace

void EntityIndex::Cover(GcDbObjectId space) {
    if (space == space_) return;
    Forget();
    // This must precede the loop, since Update ignores an entity whose owner is not space_.
    space_ = space;
    if (const auto* block = Peek<GcDbBlockTableRecord>(space))
        for (const GcDbObjectId id : block->entityIds()) Update(id);
}

void EntityIndex::Update(GcDbObjectId entity) {
    const GcDbObject* object = ObjectAt(entity);
    if (!object || object->ownerId() != space_) return;
    const auto [place, isNew] = places_.try_emplace(entity, entries_.size());
    if (isNew) entries_.emplace_back();
    Entry& entry = entries_[place->second];
    // The old box may be what holds a side of the whole. With a whole from 0 to 10 on each axis, a
    // box from 2 to 5 leaves it valid, but one from 0 to 5 drops it, and Extents() adds it up
    // again.
    if (extents_ && !IsWellInside(entry.box, *extents_)) extents_.reset();
    // If Peek no longer yields the entity, its entry stays and measures an empty picture, so the
    // other positions remain valid.
    entry = Measure(entity);
    if (extents_) extents_->addExt(entry.box);
}

void EntityIndex::Forget() {
    *this = {};
}

EntityIndex::Entry EntityIndex::Measure(GcDbObjectId entity) {
    const GcGiPicture picture = PickablePicture(entity);
    const auto isEndless = [](const GcGiShape& shape) { return shape.kind == GcGiShape::kXline; };
    return {entity, picture.extents(), std::ranges::any_of(picture.shapes, isEndless)};
}

SelectionSet EntityIndex::Near(const GcGeExtents& box) const {
    SelectionSet near;
    for (const Entry& entry : entries_)
        if (entry.endless || entry.box.overlaps(box)) near.push_back(entry.id);
    // Pick relies on this order to settle ties in favour of the highest id.
    std::ranges::sort(near);
    return near;
}

GcDbObjectId EntityIndex::Pick(const GcGePoint3d& point, double aperture) const {
    GcDbObjectId nearest;
    double least = aperture;
    for (const GcDbObjectId id : Near(GcGeExtents(point, point).expandedBy(aperture))) {
        double distance = PickablePicture(id).distanceTo(point.xy());
        // A hatch is hit everywhere inside, so it gives way to whatever else lies in the aperture.
        if (Peek<GcDbHatch>(id)) distance = std::max(distance, aperture);
        // The limit starts at the aperture and follows the best distance. With an aperture of 5,
        // distances 3, 4 and 3 give the third entity, as an equal one replaces the earlier.
        if (distance > least + kGeTolerance) continue;
        nearest = id;
        least = distance;
    }
    return nearest;
}

SelectionSet EntityIndex::InBox(const GcGeExtents& box, BoxMode mode) const {
    SelectionSet selected = Near(box);
    std::erase_if(selected, [&](GcDbObjectId id) {
        const Entry& entry = entries_[places_.at(id)];
        // A box wholly inside is enough without building the picture, but not for an endless
        // entity, whose box says too little.
        if (!entry.endless && box.contains(entry.box)) return false;
        return mode == BoxMode::kWindow || !PickablePicture(id).touches(box);
    });
    return selected;
}

GcGeExtents EntityIndex::Extents() const {
    if (!extents_) {
        extents_.emplace();
        for (const Entry& entry : entries_) extents_->addExt(entry.box);
    }
    return *extents_;
}

}  // namespace editor
