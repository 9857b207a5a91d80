/*
 * Handles selection with the mouse: box selection, and changes to the pre-selected set. A click
 * tries a grip, then an entity, and only on empty space starts a box by asking for its other
 * corner. Each path that selects ends in Preselect, which rebuilds the whole set and hands it to
 * gcedSSSetFirst.
 */
#include "Platform/Editor/Internal/Preselection.h"

#include <unordered_set>

#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/Grips.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/Internal/Sketch.h"
#include "Platform/Editor/Ucs.h"

namespace editor {

namespace {

BoxMode ModeByDirection(const GcGePoint3d& from, const GcGePoint3d& to) {
    // Measured in world X, because the box follows the screen and not the UCS. From x = 8 to x = 2
    // the difference is -6, a crossing; a vertical drag gives 0, a window.
    return gcedTrans(to - from, kUcs, kWcs).x >= 0 ? BoxMode::kWindow : BoxMode::kCrossing;
}

}  // namespace

SelectionSet EntitiesInDraggedBox(const GcGePoint3d& from, const GcGePoint3d& to) {
    if (from != to) return gcedSSGetBox(from, to, ModeByDirection(from, to));
    const GcDbObjectId entity = gcedEntityAt(from);
    return entity ? SelectionSet{entity} : SelectionSet();
}

std::optional<SelectionSet> AskForBox(const GcGePoint3d& corner, std::optional<BoxMode> mode) {
    Sketch sketch;
    // Stays unset on a cancel, so callers can tell that from a box that caught nothing, which
    // gives an empty set.
    std::optional<SelectionSet> entities;
    Ask({L"\nПротивоположный угол: ", ExpectedInput::kPoint}, [&](const Input& input) -> Refusal {
        if (input.kind == Input::kCancel) return std::nullopt;
        const auto opposite = PointOf(input);
        if (!opposite) return L"Требуется точка.";
        const BoxMode chosen = mode.value_or(ModeByDirection(corner, *opposite));
        sketch.ShowBand(chosen == BoxMode::kWindow ? BandShape::kWindow : BandShape::kCrossing, corner, *opposite);
        // A move only redraws the band; any other point settles the answer.
        if (input.kind != Input::kMove) entities = gcedSSGetBox(corner, *opposite, chosen);
        return std::nullopt;
    });
    return entities;
}

void Preselect(const SelectionSet& entities, bool deselect) {
    SelectionSet selection = gcedSSGetFirst();
    if (deselect) {
        const std::unordered_set<GcDbObjectId> removed(entities.begin(), entities.end());
        std::erase_if(selection, [&](GcDbObjectId id) { return removed.contains(id); });
    } else {
        selection.insert(selection.end(), entities.begin(), entities.end());
    }
    gcedSSSetFirst(selection);
}

void PreselectByClick(const GcGePoint3d& point, bool deselect) {
    // Grips are passed over when deselecting, so that the click can reach the entity beneath.
    if (const auto grip = deselect ? std::nullopt : GripAt(gcedSSGetFirst(), point)) {
        EditGrip(*grip);
    } else if (const GcDbObjectId entity = gcedEntityAt(point)) {
        Preselect({entity}, deselect);
    } else if (const auto entities = AskForBox(point, std::nullopt)) {
        Preselect(*entities, deselect);
    }
}

}  // namespace editor
