/*
 * Turns a PolylineData into a centre line, filled areas, extents and transformed copies, for both
 * kinds of flat polyline. For wide segments, BandsOf pairs each segment with its widths, Outline
 * and Joint make plane polygons of the bands and their corners, and WideAreas lifts these into
 * world coordinates. The functions for a change of plane are steps of one transform: the caller
 * checks first, then changes the vertices with the old elevation, and changes the elevation last.
 */
#include "Platform/Database/Entities/PolylineShape.h"

#include <algorithm>

#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Geometry/PlaneChange.h"

namespace {

// A corner sharper than this, measured as the reach of its tip in half-widths, is cut off flat.
constexpr double kLongestMiter = 4;

// One segment with its widths settled, so later steps need not ask whether they came from the
// vertex or the constant.
struct Band {
    GcGeSegment2d axis;
    double startWidth = 0;
    double endWidth = 0;

    // Runs evenly from start to end: widths 2 and 6 give 3 at param 0.25.
    double widthAt(double param) const { return startWidth + (endWidth - startWidth) * param; }
};

bool IsClosed(const PolylineData& polyline) {
    return (polyline.flags & PolylineData::kClosed) != 0;
}

GcGePath2d PathOf(const PolylineData& polyline) {
    GcGePath2d path{{}, IsClosed(polyline)};
    path.vertices.reserve(polyline.vertices.size());
    for (const PolylineVertex& vertex : polyline.vertices) path.vertices.push_back({vertex.point, vertex.bulge});
    return path;
}

// One positive width is enough: 0 and 3 is a taper from a point, and the constant width is then
// not used.
bool HasOwnWidths(const PolylineVertex& vertex) {
    return vertex.startWidth > 0 || vertex.endWidth > 0;
}

std::vector<Band> BandsOf(const PolylineData& polyline) {
    const GcGePath2d path = PathOf(polyline);
    std::vector<Band> bands;
    for (std::size_t i = 0; i < path.segmentCount(); ++i) {
        const PolylineVertex& vertex = polyline.vertices[i];
        const GcGeSegment2d axis = path.segment(i);
        // A segment of no length has no direction for the sides or the corners. Skipping it makes
        // its neighbours meet directly, so band numbers can differ from vertex numbers.
        if (axis.start == axis.end) continue;
        bands.push_back(HasOwnWidths(vertex) ? Band{axis, vertex.startWidth, vertex.endWidth}
                                             : Band{axis, polyline.constantWidth, polyline.constantWidth});
    }
    return bands;
}

GcGePoint2dArray Outline(const Band& band, double deviation) {
    const int chords = band.axis.chordCount(deviation);
    // One side fills the array from the front and the other from the back, which makes a single
    // loop. With 4 chords there are 10 points, and 0 faces 9.
    GcGePoint2dArray outline(2 * (chords + 1));
    for (int i = 0; i <= chords; ++i) {
        const double param = static_cast<double>(i) / chords;
        const GcGeVector2d side = band.axis.tangentAt(param).perpVector() * (band.widthAt(param) / 2);
        outline[i] = band.axis.pointAt(param) + side;
        outline[outline.size() - 1 - i] = band.axis.pointAt(param) - side;
    }
    return outline;
}

// The wedge that closes the outer side of a corner. It reaches into both bands, so that no seam shows.
GcGePoint2dArray Joint(const Band& before, const Band& after) {
    const GcGeVector2d in = before.axis.tangentAt(1);
    const GcGeVector2d out = after.axis.tangentAt(0);
    // There is no wedge where the band ends in a point, where the widths on the two sides differ,
    // or where the direction does not change.
    if (!(before.endWidth > 0) || std::abs(before.endWidth - after.startWidth) > kGeTolerance || in == out) return {};
    const double half = before.endWidth / 2;
    // At a left turn the gap opens on the right, against perpVector(), hence the minus sign.
    const double outward = in.crossProduct(out) > 0 ? -half : half;
    const GcGePoint2d& corner = after.axis.start;
    const GcGeVector2d first = in.perpVector() * outward;
    const GcGeVector2d second = out.perpVector() * outward;
    const GcGeVector2d bisector = (first + second).normal();
    // The cosine of half the turn; the tip lies half / cosine from the corner. A right-angle turn
    // gives about 0.71, so the tip reaches about 1.41 half-widths.
    const double cosine = bisector.dotProduct(first) / half;
    // Cuts the tip when its reach would pass 4 half-widths, which is a cosine under 0.25 or a turn
    // of more than about 151 degrees.
    if (cosine * kLongestMiter < 1) return {corner + first, corner + second, corner};
    // The last point lies on the inner side of the corner, so the wedge overlaps both bands.
    return {corner + first, corner + bisector * (half / cosine), corner + second, corner - bisector * half};
}

// The polygons that make up the wide segments, in world coordinates.
std::vector<GcGePoint3dArray> WideAreas(const PolylineData& polyline, double deviation) {
    std::vector<GcGePoint3dArray> areas;
    // A polyline with no width at all leaves early, before any bands are built.
    if (!(polyline.constantWidth > 0) && std::ranges::none_of(polyline.vertices, HasOwnWidths)) return areas;
    const GcGeMatrix3d toWorld = GcGeMatrix3d::planeToWorld(polyline.normal);
    const auto add = [&](const GcGePoint2dArray& polygon) {
        if (polygon.empty()) return;
        GcGePoint3dArray& area = areas.emplace_back();
        for (const GcGePoint2d& point : polygon) area.push_back(toWorld * GcGePoint3d(point, polyline.elevation));
    };
    const std::vector<Band> bands = BandsOf(polyline);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].startWidth > 0 || bands[i].endWidth > 0) add(Outline(bands[i], deviation));
        // A closed polyline also joins its last band to its first: of 4 bands, number 3 meets
        // number 0. An open one has no joint at its ends.
        if (i + 1 < bands.size() || IsClosed(polyline)) add(Joint(bands[i], bands[(i + 1) % bands.size()]));
    }
    return areas;
}

}  // namespace

GcGeChain3d PolylineChain(const PolylineData& polyline) {
    return {PathOf(polyline), polyline.normal, polyline.elevation};
}

std::optional<GcGeExtents> PolylineExtents(const PolylineData& polyline) {
    // Starting from the centre line gives thin polylines a box too; the areas can only enlarge it.
    // Without any points the result is empty.
    GcGeExtents box = PolylineChain(polyline).extents();
    for (const GcGePoint3dArray& area : WideAreas(polyline, 0))
        for (const GcGePoint3d& point : area) box.addPoint(point);
    return box.isEmpty() ? std::nullopt : std::optional(box);
}

void DrawPolyline(GcGiWorldDraw& draw, const PolylineData& polyline) {
    // The centre line keeps a wide polyline visible when its width is less than a pixel.
    draw.curve(PolylineChain(polyline));
    for (GcGePoint3dArray& area : WideAreas(polyline, draw.deviation())) draw.filledLoops({std::move(area)});
}

ErrorStatus CheckPolylineChange(const PolylineData& polyline, const PlaneChange& change) {
    if (change.isDegenerate) return eDegenerateGeometry;
    const auto isBent = [](const PolylineVertex& vertex) { return vertex.bulge != 0; };
    // A bulge can only describe a circular arc, so arcs need a change that keeps circles. Straight
    // segments take any change that is not degenerate.
    return change.keepsCircles || std::ranges::none_of(polyline.vertices, isBent) ? eOk : eCannotScaleNonUniformly;
}

// The elevation must be the one from before the change. A mirror turns a bulge of 0.5 into -0.5,
// and the test for 0 avoids a negative zero.
PolylineVertex ChangedVertex(const PolylineVertex& vertex, double elevation, const PlaneChange& change) {
    return {(change.matrix * GcGePoint3d(vertex.point, elevation)).xy(),
            change.mirrors && vertex.bulge != 0 ? -vertex.bulge : vertex.bulge, vertex.startWidth * change.scale,
            vertex.endWidth * change.scale};
}

// The points of the plane share one height, so the point above the origin is enough to find the
// new one.
double ChangedElevation(double elevation, const PlaneChange& change) {
    return (change.matrix * GcGePoint3d(0, 0, elevation)).z;
}

std::unique_ptr<GcDbEntity> StretchedPolyline(const GcDbEntity& source, const PolylineData& polyline,
                                              const GcGeMatrix3d& matrix) {
    PolylineData straight = polyline;
    straight.vertices.clear();
    // The bands already include the constant width, and each new vertex gets its widths from them.
    straight.constantWidth = 0;
    const std::vector<Band> bands = BandsOf(polyline);
    for (const Band& band : bands) {
        const int chords = band.axis.chordCount(0);
        const double step = 1.0 / chords;
        // Each chord adds its start point and its share of the taper: widths 0 to 4 over 2 chords
        // become 0 to 2 and 2 to 4.
        for (int i = 0; i < chords; ++i)
            straight.vertices.push_back(
                {band.axis.pointAt(i * step), 0, band.widthAt(i * step), band.widthAt((i + 1) * step)});
    }
    // The chords add only their starts, so an open polyline still lacks its end point. A closed
    // one returns to its first vertex.
    if (!bands.empty() && !IsClosed(polyline)) straight.vertices.push_back({bands.back().axis.end});

    auto copy = std::make_unique<GcDbPolyline>(std::move(straight));
    copy->setPropertiesFrom(source);
    // With the bulges gone, the check can fail only for a degenerate change.
    if (copy->transformBy(matrix) != eOk) return nullptr;
    return copy;
}
