/*
 * Keeps a hatch's loops and pattern in the coordinates of its plane and turns them into strokes or
 * filled polygons. Area, extents and polygons all start from outlines(), which picks the loops by
 * style; drawing and exploding go on from polygons() to PatternStrokes. An associative hatch
 * registers with its source curves on closing, rebuilds a loop when one of them changes, and lets
 * go of them all once one is erased or its id is null. A loop can thus move with its curves or
 * with the hatch: onWatchedModified notes the former outline in formerOutlines_, and transformBy
 * reads and clears it.
 */
#include "Platform/Database/Entities/Hatch.h"

#include <algorithm>

#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Open.h"
#include "Platform/Geometry/Boundary.h"
#include "Platform/Geometry/Intersection.h"
#include "Platform/Geometry/PlaneChange.h"
#include "Platform/Os/Text.h"

namespace {

// The flags of the loops that a style fills by; 0 for all of them.
int LoopFlagsOfStyle(const HatchData& hatch) {
    // Without a loop marked external the style has nothing to choose by, so all loops count.
    if (std::ranges::none_of(hatch.loops, &HatchLoop::isExternal)) return 0;
    if (hatch.style == HatchData::kIgnore) return HatchLoop::kExternal;
    return hatch.style == HatchData::kOuter ? HatchLoop::kExternal | HatchLoop::kOutermost : 0;
}

void TransformFamily(HatchPatternLine& family, const GcGeMatrix3d& matrix) {
    // The length of the transformed unit vector is the scale along the lines: at double size a
    // dash of 3 becomes 6 and a gap of -1 becomes -2.
    const GcGeVector3d direction = matrix * GcGeVector3d::polar(family.angle);
    family.angle = direction.angle();
    family.base = (matrix * GcGePoint3d(family.base)).xy();
    family.offset = (matrix * GcGeVector3d(family.offset)).xy();
    for (double& dash : family.dashes) dash *= direction.length();
}

bool Follows(const HatchLoop& loop, GcDbObjectId curveId) {
    return std::ranges::find(loop.sourceIds, curveId) != loop.sourceIds.end();
}

// A null id among the sources stands for a curve that the loop can no longer follow.
bool HasLostSource(const HatchLoop& loop) {
    return Follows(loop, {});
}

// The middle of each source segment, once transformed, has to lie on the image. Middles tell an
// arc from its chord, which corners would not, as the two share their ends.
bool IsImageOf(const GcGePath2d& image, const GcGePath2d& source, const GcGeMatrix3d& matrix) {
    return std::ranges::all_of(source.segments(), [&](const GcGeSegment2d& segment) {
        return image.distanceTo((matrix * GcGePoint3d(segment.pointAt(0.5))).xy()) <= kMeetTolerance;
    });
}

}  // namespace

void HatchData::visitIds(const IdVisitor& visit) {
    for (HatchLoop& loop : loops)
        for (GcDbObjectId& id : loop.sourceIds) visit(id, IdRole::kPartner);
}

std::wstring_view GcDbHatch::dxfName() const {
    return L"HATCH";
}

ErrorStatus GcDbHatch::setPattern(std::wstring_view name, double angle, double scale) {
    // Written this way round, the test refuses NaN too. Both checks come before edit(), so a
    // failure leaves the hatch as it was.
    if (!(scale > 0)) return eInvalidInput;
    const bool solid = EqualsNoCase(name, kSolidPattern);
    std::optional<HatchPattern> lines = solid ? HatchPattern() : PredefinedPattern(name, angle, scale);
    if (!lines) return eKeyNotFound;
    HatchData& hatch = edit();
    hatch.patternName = ToUpper(name);
    hatch.solidFill = solid;
    hatch.patternType = HatchData::kPreDefined;
    hatch.patternAngle = angle;
    hatch.patternScale = scale;
    hatch.patternLines = std::move(*lines);
    return eOk;
}

std::optional<GcGePath2d> GcDbHatch::outlineOf(const GcDbObjectIdArray& curveIds) const {
    std::vector<GcGePath2d> paths;
    for (const GcDbObjectId id : curveIds) {
        const auto* curve = Peek<GcDbCurve>(id);
        // One id that yields no curve gives up the whole outline, since the rest could not be the
        // full boundary.
        if (!curve) return std::nullopt;
        paths.push_back(curve->toPath(GcGeMatrix3d::worldToPlane(normal())));
    }
    // A single curve stays a boundary when a grip pulls its ends apart.
    if (paths.size() == 1) paths.front().closed = true;
    std::vector<GcGePath2d> found = FindLoops(paths);
    return found.size() == 1 ? std::optional(std::move(found.front())) : std::nullopt;
}

ErrorStatus GcDbHatch::appendLoop(int flags, const GcDbObjectIdArray& curveIds) {
    std::optional<GcGePath2d> outline = outlineOf(curveIds);
    if (!outline) return eInvalidInput;
    appendLoop(flags, std::move(*outline));
    // The ids go to the loop just added. Unless the hatch is associative by the time it closes,
    // onClosing clears them again.
    edit().loops.back().sourceIds = curveIds;
    return eOk;
}

void GcDbHatch::appendLoop(int flags, GcGePath2d outline) {
    edit().loops.emplace_back(HatchLoop{flags}).setPath(std::move(outline));
}

std::vector<GcGePath2d> GcDbHatch::outlines() const {
    const int wanted = LoopFlagsOfStyle(data());
    std::vector<GcGePath2d> paths;
    for (const HatchLoop& loop : loops())
        if (wanted == 0 || (loop.flags & wanted) != 0) paths.push_back(loop.path());
    return paths;
}

std::vector<GcGePoint2dArray> GcDbHatch::polygons(double deviation) const {
    std::vector<GcGePoint2dArray> result;
    for (const GcGePath2d& outline : outlines()) result.push_back(outline.flattened(deviation));
    return result;
}

// The shift by the elevation is applied first, along the plane's own Z, and only then the turn
// into the world.
GcGeMatrix3d GcDbHatch::planeToWorld() const {
    return GcGeMatrix3d::planeToWorld(normal()) * GcGeMatrix3d::translation({0, 0, elevation()});
}

double GcDbHatch::area() const {
    return EvenOddArea(outlines());
}

std::optional<GcGeExtents> GcDbHatch::geomExtents() const {
    GcGeExtents box;
    for (const GcGePath2d& outline : outlines()) box.addExt(GcGeChain3d(outline, normal(), elevation()).extents());
    return box.isEmpty() ? std::nullopt : std::optional(box);
}

ErrorStatus GcDbHatch::transformBy(const GcGeMatrix3d& matrix) {
    const PlaneChange change(matrix, normal());
    if (change.isDegenerate) return eDegenerateGeometry;
    // `raised` starts from the hatch's real height, and `flat` is the same change with the height
    // of its origin taken out, for the 2D data. With an elevation of 5 and a change that lifts by
    // 2, the origin of `raised` has a Z of 7, which becomes the new elevation.
    const GcGeMatrix3d raised = change.matrix * GcGeMatrix3d::translation({0, 0, elevation()});
    const GcGeMatrix3d flat = GcGeMatrix3d::translation({0, 0, -raised.origin().z}) * raised;

    HatchData& hatch = edit();
    for (std::size_t i = 0; i < hatch.loops.size(); ++i) {
        // When a command moves a hatch after its boundary, the loop has come along already and must not move twice.
        const auto former = formerOutlines_.find(i);
        if (former == formerOutlines_.end() || !IsImageOf(hatch.loops[i].path(), former->second, flat))
            hatch.loops[i].transformBy(flat);
    }
    // The kept outlines serve one transform only; left in place, they could make a later one skip
    // a loop that has not moved.
    formerOutlines_.clear();
    for (HatchPatternLine& family : hatch.patternLines) TransformFamily(family, flat);
    for (GcGePoint2d& seed : hatch.seedPoints) seed = (flat * GcGePoint3d(seed)).xy();
    if (!hatch.solidFill) {
        hatch.patternAngle = (flat * GcGeVector3d::polar(hatch.patternAngle)).angle();
        hatch.patternScale *= change.scale;
    }
    hatch.elevation = raised.origin().z;
    hatch.normal = change.normal;
    return eOk;
}

EntityList GcDbHatch::explode() const {
    EntityList lines;
    // A pattern with too many strokes gives an empty list, just as a solid fill does.
    const auto strokes = isSolidFill() ? std::nullopt : PatternStrokes(data().patternLines, polygons(0));
    if (!strokes) return lines;
    const GcGeMatrix3d toWorld = planeToWorld();
    for (const GcGeSegment2d& stroke : *strokes) {
        lines.push_back(
            std::make_unique<GcDbLine>(toWorld * GcGePoint3d(stroke.start), toWorld * GcGePoint3d(stroke.end)));
        lines.back()->setPropertiesFrom(*this);
    }
    return lines;
}

GcGePoint3dArray GcDbHatch::gripPoints() const {
    const auto box = geomExtents();
    return box ? GcGePoint3dArray{box->center()} : GcGePoint3dArray{};
}

void GcDbHatch::subWorldDraw(GcGiWorldDraw& draw) const {
    const GcGiWorldDraw::Transformed inPlane(draw, planeToWorld());
    const std::vector<GcGePoint2dArray> flat = polygons(draw.deviation());
    // A pattern is picked between its lines too, and one too dense to draw looks solid anyway.
    if (!isSolidFill() && !draw.options().forPicking) {
        if (const auto strokes = PatternStrokes(data().patternLines, flat)) {
            draw.hatching(*strokes);
            return;
        }
    }
    std::vector<GcGePoint3dArray> areas;
    for (const GcGePoint2dArray& polygon : flat) areas.emplace_back(polygon.begin(), polygon.end());
    draw.filledLoops(areas);
}

void GcDbHatch::onClosing() {
    GcDbEntity::onClosing();
    const auto hasSources = [](const HatchLoop& loop) { return !loop.sourceIds.empty(); };
    // An associative hatch needs all its sources. With a null id among them, or with ids left on a
    // hatch that is not associative, the links are dropped.
    if (isAssociative() && std::ranges::none_of(loops(), HasLostSource))
        watchSources();
    else if (std::ranges::any_of(loops(), hasSources))
        dissociate();
}

void GcDbHatch::onCloned(const IdMap& ids) {
    GcDbEntity::onCloned(ids);
    if (std::ranges::any_of(loops(), HasLostSource)) dissociate();
}

void GcDbHatch::onWatchedModified(const GcDbObject& watched) {
    if (!isAssociative()) return;
    for (std::size_t i = 0; i < loops().size(); ++i) {
        if (!Follows(loops()[i], watched.objectId())) continue;
        // Erasing one curve frees the whole hatch. dissociate empties the sourceIds of all loops,
        // so there is nothing left to look for.
        if (watched.isErased()) {
            dissociate();
            return;
        }
        // While the curves of a loop are moved one by one they do not close; the last of them brings the loop along.
        if (auto outline = outlineOf(loops()[i].sourceIds)) {
            // Saved before setPath replaces it, so that transformBy can tell whether this loop has
            // already made the move.
            formerOutlines_[i] = loops()[i].path();
            edit().loops[i].setPath(std::move(*outline));
        }
    }
}

// Undo does not cover the curves' lists of watchers.
void GcDbHatch::onRestored() {
    GcDbEntity::onRestored();
    // The restored loops need not match outlines noted before the undo.
    formerOutlines_.clear();
    if (isAssociative() && !isErased()) watchSources();
}

// Being watched is no change of the curve that reactors should hear of.
void GcDbHatch::watchSources() const {
    for (const HatchLoop& loop : loops())
        for (const GcDbObjectId id : loop.sourceIds)
            if (GcDbObject* curve = ObjectAt(id)) curve->addPersistentReactor(objectId());
}

// Unregisters from the curves while their ids are still known, then clears the ids. The outlines
// stay, so the hatch keeps its shape.
void GcDbHatch::dissociate() {
    HatchData& hatch = edit();
    hatch.associative = false;
    for (HatchLoop& loop : hatch.loops) {
        for (const GcDbObjectId id : loop.sourceIds)
            if (GcDbObject* curve = ObjectAt(id)) curve->removePersistentReactor(objectId());
        loop.sourceIds.clear();
    }
}
