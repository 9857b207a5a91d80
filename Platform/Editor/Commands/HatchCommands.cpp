// HATCH, under its four names: fills the regions around picked points and within selected curves.
#include <algorithm>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Geometry/Boundary.h"
#include "Platform/Os/Text.h"

namespace commands {
namespace {

// The loops of one area, in the UCS.
using Region = std::vector<GcGePath2d>;

// Deeper blocks give no boundaries; this also stops at a block that contains itself.
constexpr int kMaxBlockDepth = 4;

// An entity whose layer can't be found is judged by its own visibility alone.
bool IsShown(const GcDbEntity& entity) {
    const auto* layer = Peek<GcDbLayerTableRecord>(entity.layerId());
    return entity.isVisible() && !(layer && (layer->isOff() || layer->isFrozen()));
}

// Appends the curves of the entities and, through block references, of the blocks they show.
// Hidden entities are skipped together with all that is inside them.
void CollectCurves(const GcDbObjectIdArray& ids, const GcGeMatrix3d& toUcs, int depth,
                   std::vector<GcGePath2d>& curves) {
    for (const GcDbObjectId id : ids) {
        const auto* entity = Peek<GcDbEntity>(id);
        if (!entity || !IsShown(*entity)) continue;
        if (const auto* curve = entity->as<GcDbCurve>()) curves.push_back(curve->toPath(toUcs));

        const auto* reference = entity->as<GcDbBlockReference>();
        const auto* block = reference ? Peek<GcDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
        // The space itself is depth 0, so curves are found inside up to four nested blocks, but a
        // block within the fourth isn't entered.
        if (block && depth < kMaxBlockDepth) {
            // The reference's transform is applied first, then the one that leads from its
            // surroundings to the UCS.
            CollectCurves(block->entityIds(), toUcs * reference->blockTransform(), depth + 1, curves);
        }
    }
}

std::vector<GcGePath2d> CurvesOf(const GcDbObjectIdArray& ids) {
    std::vector<GcGePath2d> curves;
    CollectCurves(ids, gcedGetCurrentUCS().inverse(), 0, curves);
    return curves;
}

void ShowOutline(const Region& region) {
    constexpr int kOutlineColor = 4;
    for (const GcGePath2d& loop : region) {
        const GcGePoint2dArray corners = loop.flattened();
        for (size_t i = 0; i < corners.size(); ++i) {
            // The remainder joins the last corner to the first: with four corners, 3 is followed
            // by 0.
            gcedGrDraw(GcGePoint3d(corners[i]), GcGePoint3d(corners[(i + 1) % corners.size()]), kOutlineColor);
        }
    }
}

// Compares the filled area and the centre of the first loop's extents, which is enough to
// recognise a second click in the same area. Both regions must have a loop; AddRegion turns empty
// ones away beforehand.
bool IsSameRegion(const Region& a, const Region& b) {
    constexpr double kTolerance = 1e-6;
    return std::abs(EvenOddArea(a) - EvenOddArea(b)) < kTolerance &&
           a.front().extents().center().isEqualTo(b.front().extents().center(), kTolerance);
}

// A region that was given twice would cancel itself out.
void AddRegion(std::vector<Region>& regions, Region region) {
    if (region.empty()) return gcutPrint(L"\nЗамкнутый контур не найден.");
    if (std::ranges::any_of(regions, [&](const Region& known) { return IsSameRegion(known, region); })) {
        return gcutPrint(L"\nЭтот контур уже выбран.");
    }
    ShowOutline(region);
    regions.push_back(std::move(region));
}

// False when the user has cancelled.
bool AskPattern() {
    const auto typed = AskText(L"\nИмя образца [SOLID/ANSI31/ANSI37/LINE/NET]", gcedGetVarString(L"HPNAME"));
    if (!typed) return false;
    // A name may be typed with the underscore of international commands, so "_SOLID" is read as
    // "SOLID".
    std::wstring name = ToUpper(TrimLeft(*typed, L"_"));
    if (name == L"S") name = kSolidPattern;
    // A throwaway hatch tests the name. An unknown one is reported and HPNAME keeps its value, but
    // the result is true, as the user hasn't cancelled and can go on picking.
    if (GcDbHatch().setPattern(name) != eOk) {
        gcutPrint(L"\nНеизвестный образец: " + name);
        return true;
    }
    gcedSetVar(L"HPNAME", name);
    // A solid fill has neither scale nor angle to ask for.
    if (name == kSolidPattern) return true;

    const auto scale = AskLength(L"\nМасштаб образца", gcedGetVarReal(L"HPSCALE"));
    const auto angle = scale ? AskAngle(L"\nУгол наклона", gcedGetVarReal(L"HPANG")) : std::nullopt;
    if (!angle) return false;
    gcedSetVar(L"HPSCALE", *scale);
    gcedSetVar(L"HPANG", *angle);
    return true;
}

// Empty when the user has cancelled.
std::vector<Region> AskRegions() {
    std::vector<Region> regions;
    for (;;) {
        const auto point = gcedGetPoint(L"\nВнутренняя точка или [Свойства/Выбрать объекты]: ", {},
                                        {.keywords = L"Свойства Выбрать _Properties Select"});
        if (point) {
            const auto* space = Peek<GcDbBlockTableRecord>(Drawing().currentSpaceId());
            // The curves are collected anew for each point, from everything shown in the current
            // space.
            AddRegion(regions, FindBoundary(CurvesOf(space->entityIds()), point->xy()));
        } else if (point.keyword == L"Select") {
            const auto selection = gcedSSGet();
            // Esc here, as at any other question of the command, drops the regions picked before
            // it too.
            if (selection.status == RTCAN) return {};
            AddRegion(regions, FindLoops(CurvesOf(*selection)));
        } else if (point.status == RTNONE) {
            return regions;
        } else if (point.status == RTCAN || !AskPattern()) {
            return {};
        }
    }
}

// Reads the variables that AskPattern sets, so the pattern last chosen applies to all regions,
// even those picked before it. An unknown name is only reported, and a hatch is returned all the
// same.
std::unique_ptr<GcDbHatch> NewHatch() {
    auto hatch = std::make_unique<GcDbHatch>();
    const std::wstring pattern = TrimLeft(gcedGetVarString(L"HPNAME"), L"_");
    if (hatch->setPattern(pattern, gcedGetVarReal(L"HPANG"), gcedGetVarReal(L"HPSCALE")) != eOk) {
        gcutPrint(L"\nНеизвестный образец заменен заливкой: " + pattern);
    }
    return hatch;
}

// One vertex is enough to test, provided that the loops of a region don't cross. The loop is told
// from the others by its address, so it must be an element of `region`, not a copy.
bool IsIsland(const GcGePath2d& loop, const Region& region) {
    return std::ranges::any_of(region, [&](const GcGePath2d& other) {
        return &other != &loop && other.contains(loop.vertices.front().point);
    });
}

void Hatch() {
    const std::vector<Region> regions = AskRegions();
    // Wipes the outlines that AddRegion drew, also after a cancel, when there are no regions left
    // to fill.
    gcedRedraw();
    std::unique_ptr<GcDbHatch> hatch;
    for (const Region& region : regions) {
        if (!hatch) hatch = NewHatch();
        for (const GcGePath2d& loop : region) {
            // With a small square inside a large one, the large one is external and the small one,
            // whose first vertex lies within it, is not.
            hatch->appendLoop(IsIsland(loop, region) ? HatchLoop::kDefault : HatchLoop::kExternal, loop);
        }
        // Moving the hatch out leaves it null, so the next region starts a new one. Two regions
        // give two hatches here; with HPSEPARATE at 0 their loops gather in one, which is added
        // after the loop.
        if (gcedGetVarInt(L"HPSEPARATE") != 0) AddFromUcs(std::move(hatch));
    }
    if (hatch) AddFromUcs(std::move(hatch));
}

}  // namespace

CommandTable HatchCommands() {
    return {{L"HATCH", Hatch}, {L"-HATCH", Hatch}, {L"BHATCH", Hatch}, {L"-BHATCH", Hatch}};
}

}  // namespace commands
