/*
 * Finds the grip near a point and stretches the pre-selected entities that have one there.
 * EditGrip does this as a command: it collects the holders of the grip, asks for a point while
 * previewing on copies, then applies the offset to the entities themselves. A grip is known by its
 * world position, not by entity and index, so preview and change both go through MoveGrips.
 */
#include "Platform/Editor/Internal/Grips.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Open.h"
#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/Commands.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/Internal/Sketch.h"
#include "Platform/Editor/Ucs.h"

namespace editor {

namespace {

constexpr double kSameGrip = 1e-7;

GcGePoint3dArray GripsOf(GcDbObjectId id) {
    const auto* entity = Peek<GcDbEntity>(id);
    // An entity on a locked layer has no grips here, so it can be neither hit nor stretched.
    return entity && !entity->isOnLockedLayer() ? entity->gripPoints() : GcGePoint3dArray();
}

SelectionSet HoldersOf(const GcGePoint3d& grip) {
    // Two lines that meet at the grip both stay in the set, so their common end moves together.
    SelectionSet holders = gcedSSGetFirst();
    std::erase_if(holders, [&](GcDbObjectId id) {
        return std::ranges::none_of(GripsOf(id), [&](const auto& point) { return point.isEqualTo(grip, kSameGrip); });
    });
    return holders;
}

// One grip may take others along, as an insertion point does the attributes; those must not move twice.
void MoveGrips(GcDbEntity& entity, const GcGePoint3d& grip, const GcGeVector3d& offset) {
    GcGePoint3dArray grips = entity.gripPoints();
    for (size_t i = 0; i < grips.size(); ++i) {
        if (!grips[i].isEqualTo(grip, kSameGrip)) continue;
        entity.moveGripPoint(i, offset);
        // Reading the grips again shows what has moved already. If grips 0 and 1 lie at (0,0) and
        // moving 0 by (5,0) takes 1 along, 1 is now at (5,0), no longer matches and is skipped.
        grips = entity.gripPoints();
    }
}

GcGiPicture Preview(const SelectionSet& holders, const GcGePoint3d& grip, const GcGeVector3d& offset) {
    GcGiPicture picture;
    GcGiWorldDraw draw(picture, gcdbWorkingDatabase(), ScreenDrawOptions());
    // Erased entities are left out first, as what Peek returns is dereferenced at once.
    for (const GcDbObjectId id : WithoutErased(holders)) {
        const std::unique_ptr<GcDbEntity> copy = Peek<GcDbEntity>(id)->clone();
        MoveGrips(*copy, grip, offset);
        draw.draw(*copy);
    }
    return picture;
}

std::optional<GcGeVector3d> AskForOffset(const SelectionSet& holders, const GcGePoint3d& grip) {
    const GcGePoint3d base = gcedTrans(grip, kWcs, kUcs);
    RememberPoint(base);
    Sketch sketch;
    std::optional<GcGeVector3d> answer;
    Ask({L"\nТочка растягивания: ", ExpectedInput::kPoint}, [&](const Input& input) -> Refusal {
        // Accepted without setting the answer, which StretchByGrip takes as no change.
        if (input.kind == Input::kCancel || input.kind == Input::kEnter) return std::nullopt;
        const auto point = PointOf(input, base);
        if (!point) return L"Требуется точка.";
        // Both points are in the UCS, while grips are moved in world coordinates.
        const GcGeVector3d offset = gcedTrans(*point - base, kUcs, kWcs);
        if (input.kind == Input::kMove) {
            sketch.ShowBand(BandShape::kLine, base, *point);
            sketch.ShowPicture(Preview(holders, grip, offset));
        } else {
            answer = offset;
        }
        return std::nullopt;
    });
    return answer;
}

void StretchByGrip(const GcGePoint3d& grip) {
    const SelectionSet holders = HoldersOf(grip);
    const auto offset = AskForOffset(holders, grip);
    if (!offset || offset->isZeroLength()) return;
    // An entity that cannot be opened for writing is passed over, and the rest still move.
    for (const GcDbObjectId id : holders)
        if (const auto entity = Open<GcDbEntity>(id, kForWrite)) MoveGrips(*entity, grip, *offset);
}

}  // namespace

std::optional<GcGePoint3d> GripAt(const SelectionSet& entities, const GcGePoint3d& point) {
    // Only X and Y in world coordinates count, so a grip at another height can be hit too.
    const GcGePoint2d target = gcedTrans(point, kUcs, kWcs).xy();
    std::optional<GcGePoint3d> nearest;
    double least = PickAperture();
    for (const GcDbObjectId id : entities) {
        for (const GcGePoint3d& grip : GripsOf(id)) {
            const double distance = grip.xy().distanceTo(target);
            // The limit falls from the aperture to the best distance so far; on a tie the later
            // grip wins.
            if (distance > least) continue;
            nearest = grip;
            least = distance;
        }
    }
    return nearest;
}

void EditGrip(const GcGePoint3d& grip) {
    // The body holds the grip by reference, so it must not outlive this call.
    RunCommand({.globalName = L"GRIP_STRETCH",
                .localName = L"Растягивание ручкой",
                .flags = kCmdUsePickSet | kCmdRedraw,
                .body = [&] { StretchByGrip(grip); }});
}

}  // namespace editor

using namespace editor;

GcGePoint3dArray CurrentGrips() {
    GcGePoint3dArray all;
    for (const GcDbObjectId id : gcedSSGetFirst()) {
        // A point shared by several entities appears once for each of them.
        const GcGePoint3dArray grips = GripsOf(id);
        all.insert(all.end(), grips.begin(), grips.end());
    }
    return all;
}
