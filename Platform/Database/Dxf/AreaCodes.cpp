// The group codes of solids, hatches, block references and viewports.
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Entities/Viewport.h"

namespace dxf {
namespace {

// A larger grid is damage, and could never be drawn.
constexpr double kMostRepeats = 1e6;

void Solid(Filer& f, SolidData& solid) {
    f.subclass("AcDbTrace");
    f.field(10, solid.corners[0]);
    f.field(11, solid.corners[1]);
    // A solid with three corners may leave out code 13, so the third corner is copied to the
    // fourth first. A code 13 that does come then replaces the copy, which is why this must stand
    // before the next line. Corners A, B, C alone end as A, B, C, C.
    if (f.field(12, solid.corners[2])) solid.corners[3] = solid.corners[2];
    f.field(13, solid.corners[3]);
    f.optional(39, solid.thickness);
    f.normal(solid.normal);
}

void Edge(Filer& f, HatchLineEdge& line) {
    f.field(10, line.start);
    f.field(11, line.end);
}

void Edge(Filer& f, HatchArcEdge& arc) {
    f.field(10, arc.center);
    f.field(40, arc.radius);
    f.angle(50, arc.startAngle);
    f.angle(51, arc.endAngle);
    f.field(73, arc.counterClockwise);
}

void Edge(Filer& f, HatchEllipseEdge& ellipse) {
    f.field(10, ellipse.center);
    f.field(11, ellipse.majorAxis);
    f.field(40, ellipse.radiusRatio);
    f.angle(50, ellipse.startAngle);
    f.angle(51, ellipse.endAngle);
    f.field(73, ellipse.counterClockwise);
}

// Passes a point through the file with x and y only. The point is replaced only when a value comes
// in, so its z is not lost otherwise.
void FlatPoint(Filer& f, int code, GcGePoint3d& point) {
    if (GcGePoint2d flat = point.xy(); f.field(code, flat)) point = GcGePoint3d(flat);
}

void Edge(Filer& f, SplineData& spline) {
    bool isPeriodic = spline.flags & SplineData::kPeriodic;
    f.field(94, spline.degree);
    f.derived(73, !spline.weights.empty());
    // The bit is only ever set here: a 0 in the file leaves the flags as they were.
    if (f.field(74, isPeriodic) && isPeriodic) spline.flags |= SplineData::kPeriodic;
    f.derived(95, spline.knots.size());
    f.derived(96, spline.controlPoints.size());
    f.list(40, spline.knots);
    // Read as a list first, so that the weights have their size before the loop over the control
    // points looks at it. When writing, each weight goes out after its own point instead, as 10,
    // 42, 10, 42; points beyond the last weight get no 42.
    if (f.isReading()) f.list(42, spline.weights);
    size_t index = 0;
    f.list(10, spline.controlPoints, [&](GcGePoint3d& point) {
        FlatPoint(f, 10, point);
        if (index < spline.weights.size()) f.field(42, spline.weights[index++]);
    });
    f.derived(97, spline.fitPoints.size());
    f.list(11, spline.fitPoints, [&](GcGePoint3d& point) { FlatPoint(f, 11, point); });
    // Without fit points the end tangents are not written, but a reader still looks for them.
    if (!f.isReading() && spline.fitPoints.empty()) return;
    if (GcGeVector2d start = spline.startTangent.xy(); f.field(12, start)) spline.startTangent = GcGeVector3d(start);
    if (GcGeVector2d end = spline.endTangent.xy(); f.field(13, end)) spline.endTangent = GcGeVector3d(end);
}

// The file numbers the kinds of edges from 1, in the order of HatchEdge.
void AnyEdge(Filer& f, HatchEdge& edge) {
    // A line is 1, an arc 2, an ellipse 3 and a spline 4, one more than the index in the variant.
    if (size_t kind = edge.index() + 1; f.field(72, kind)) {
        const HatchEdge blanks[] = {HatchLineEdge(), HatchArcEdge(), HatchEllipseEdge(), SplineData()};
        // Must come before the array is indexed: a kind of 0 would wrap around in the subtraction
        // below.
        f.require(kind >= 1 && kind <= std::size(blanks), L"неизвестный вид кромки");
        // The variant has to hold the right alternative before the visit, which picks the overload
        // of Edge by it and then fills in the blank.
        edge = blanks[kind - 1];
    }
    std::visit([&](auto& shape) { Edge(f, shape); }, edge);
}

void Loop(Filer& f, HatchLoop& loop) {
    // The flags go first because they settle what the later codes mean: 72 tells of bulges in a
    // polyline but is the kind of an edge elsewhere, and 93 counts either vertices or edges.
    f.field(92, loop.flags);
    if (loop.flags & HatchLoop::kPolyline) {
        auto& vertices = loop.polyline.vertices;
        // One curved segment makes all the vertices carry a bulge: 0, 0.5, 0 is written as three
        // codes 42, while 0, 0, 0 is written as none.
        const bool hasBulges = std::ranges::any_of(vertices, [](const auto& vertex) { return vertex.bulge != 0; });
        f.derived(72, hasBulges);
        f.field(73, loop.polyline.closed);
        f.derived(93, vertices.size());
        f.list(10, vertices, [&](GcGePath2d::Vertex& vertex) {
            f.field(10, vertex.point);
            if (f.isReading() || hasBulges) f.field(42, vertex.bulge);
        });
    } else {
        f.derived(93, loop.edges.size());
        f.list(72, loop.edges, [&](HatchEdge& edge) { AnyEdge(f, edge); });
    }
    // Counts what saved() gives back, not the whole vector, so the number can differ from
    // sourceIds.size().
    f.derived(97, f.saved(loop.sourceIds).size());
    f.references(330, loop.sourceIds);
}

void Pattern(Filer& f, HatchData& hatch) {
    f.angle(52, hatch.patternAngle);
    f.field(41, hatch.patternScale);
    f.field(77, hatch.patternDouble);
    f.derived(78, hatch.patternLines.size());
    // Code 53 begins each pattern line, and each line has its own count and list of dashes nested
    // in it.
    f.list(53, hatch.patternLines, [&](HatchPatternLine& line) {
        f.angle(53, line.angle);
        f.field(43, line.base.x);
        f.field(44, line.base.y);
        f.field(45, line.offset.x);
        f.field(46, line.offset.y);
        f.derived(79, line.dashes.size());
        f.list(49, line.dashes);
    });
}

// Code 10 is the elevation before the loops, a vertex within them and a seed point after them.
void Hatch(Filer& f, HatchData& hatch) {
    f.subclass("AcDbHatch");
    f.part(kEdge, 91, [&] {
        // The elevation travels as the z of a point whose x and y are 0; only z is taken back.
        if (GcGePoint3d origin(0, 0, hatch.elevation); f.field(10, origin)) hatch.elevation = origin.z;
    });
    f.direction(210, hatch.normal);
    f.field(2, hatch.patternName);
    f.field(70, hatch.solidFill);
    f.field(71, hatch.associative);
    f.derived(91, hatch.loops.size());
    // Code 75 is the next one declared after the loops. The boundary matters because loops reuse
    // codes of the hatch itself, such as 10.
    f.part(kEdge, 75, [&] { f.list(92, hatch.loops, [&](HatchLoop& loop) { Loop(f, loop); }); });
    f.choice<int>(75, hatch.style, HatchData::kNormal, HatchData::kIgnore);
    f.choice<int>(76, hatch.patternType, HatchData::kUserDefined, HatchData::kCustomDefined);
    // A solid fill is written without a pattern. A reader looks for the pattern codes whatever the
    // fill flag said.
    if (f.isReading() || !hatch.solidFill) Pattern(f, hatch);
    f.kept(47);
    f.derived(98, hatch.seedPoints.size());
    f.list(10, hatch.seedPoints);
}

void BlockReference(Filer& f, GcDbBlockReference& object) {
    BlockReferenceData& reference = Unlocked(object.data());
    // More than one column or row makes a grid, which has a subclass name of its own: 1 by 1 is a
    // plain reference, 3 by 1 is not.
    f.subclass(reference.columns > 1 || reference.rows > 1 ? "AcDbMInsertBlock" : "AcDbBlockReference");
    if (f.isReading() || !object.subEntities()->entities().empty()) f.derived(66, 1);
    f.symbol(2, TableKind::kBlock, reference.blockId, "");
    f.require(!reference.blockId.isNull(), L"не указан блок");
    f.planePoint(10, reference.position, reference.normal);
    // Counts up with the factors, so x, y and z get 41, 42 and 43 whether or not a factor is
    // present.
    int code = 41;
    for (double* factor : {&reference.scale.sx, &reference.scale.sy, &reference.scale.sz}) {
        // A scale of zero in the file would flatten the block, so it is taken as 1.
        if (f.optional(code++, *factor, 1.0) && *factor == 0) *factor = 1;
    }
    f.optionalAngle(50, reference.rotation);
    // Zero or negative counts become 1, here and for the rows, before the product is checked
    // below.
    if (f.optional(70, reference.columns, 1)) reference.columns = std::max(reference.columns, 1);
    if (f.optional(71, reference.rows, 1)) reference.rows = std::max(reference.rows, 1);
    // Multiplied as doubles, since two large ints could overflow: 100000 by 100000 gives 1e10 and
    // is refused, while 1000 by 1000 is just within the limit.
    f.require(double(reference.columns) * reference.rows <= kMostRepeats, L"слишком много повторений блока");
    f.optional(44, reference.columnSpacing);
    f.optional(45, reference.rowSpacing);
    f.normal(reference.normal);
}

// R12 has the view in XData, at fixed places after the name of the application.
void TakeViewFromXData(const ValueList& chain, ViewportData& viewport) {
    // The places count on from the target: direction 5, twist 6, height 7, centre 8 and 9.
    enum Place { kTitle = 1, kTarget = 4, kDirection, kTwist, kHeight, kCenterX, kCenterY };
    // The last place is checked first, so this one test covers all the indexing below; a chain
    // needs at least ten values.
    if (chain.size() <= kCenterY || chain[kTitle].asText() != L"MVIEW") return;
    viewport.viewTarget = chain[kTarget].asPoint();
    viewport.viewDirection = chain[kDirection].asPoint().asVector();
    viewport.twistAngle = ToRadians(chain[kTwist].asReal());
    viewport.viewHeight = chain[kHeight].asReal();
    viewport.viewCenter = {chain[kCenterX].asReal(), chain[kCenterY].asReal()};
}

void Viewport(Filer& f, GcDbViewport& object) {
    ViewportData& viewport = Unlocked(object.data());
    // Done before the codes, so that a view given by the record's own codes replaces this one. The
    // XData must already be on the object by now.
    if (f.isReading()) TakeViewFromXData(object.xData(L"ACAD"), viewport);
    f.subclass("AcDbViewport");
    f.field(10, viewport.centerPoint);
    f.field(40, viewport.width);
    f.field(41, viewport.height);
    f.field(68, viewport.stackingOrder);
    f.field(69, viewport.number);
    f.field(12, viewport.viewCenter);
    for (const int snapOrGrid : {13, 14, 15}) f.kept(snapOrGrid);
    f.field(16, viewport.viewDirection);
    f.field(17, viewport.viewTarget);
    for (const int lensOrClipping : {42, 43, 44}) f.kept(lensOrClipping);
    f.field(45, viewport.viewHeight);
    f.kept(50);
    f.angle(51, viewport.twistAngle);
    f.kept(72);
    f.references(331, viewport.frozenLayerIds);
    f.field(90, viewport.flags);
}

}  // namespace

// Solids and hatches are declared from their data alone. Block references and viewports take the
// whole object, since they need its sub-entities or its XData; ClassOf accepts both forms.
std::vector<Class> AreaClasses() {
    return {
        ClassOf<GcDbSolid, Solid>("SOLID"),
        ClassOf<GcDbHatch, Hatch>("HATCH"),
        ClassOf<GcDbBlockReference, BlockReference>("INSERT"),
        ClassOf<GcDbViewport, Viewport>("VIEWPORT"),
    };
}

}  // namespace dxf
