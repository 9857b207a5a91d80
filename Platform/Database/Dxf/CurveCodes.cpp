// The group codes of points, lines, arcs, polylines, splines and multilines.
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Ellipse.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Entities/Point.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Entities/Spline.h"
#include "Platform/Database/Entities/Vertex.h"
#include "Platform/Database/Entities/Xline.h"

namespace dxf {
namespace {

// The bits of code 70 by which DXF marks a POLYLINE as a polygon mesh (16) or a polyface mesh
// (64). HasPolylineFlags has them in its mask so that such a record matches neither the 2D nor the
// 3D class.
constexpr int kMeshFlags = 16 | 64;

void Point(Filer& f, PointData& point) {
    f.subclass("AcDbPoint");
    f.field(10, point.position);
    f.optional(39, point.thickness);
    f.normal(point.normal);
}

void Line(Filer& f, LineData& line) {
    f.subclass("AcDbLine");
    f.optional(39, line.thickness);
    f.field(10, line.start);
    f.field(11, line.end);
    f.normal(line.normal);
}

void Xline(Filer& f, XlineData& xline) {
    f.subclass("AcDbXline");
    f.field(10, xline.basePoint);
    f.direction(11, xline.unitDir);
}

// A template because Arc runs its own data through it first: an arc has a circle's codes under
// AcDbCircle, then its two angles under AcDbArc.
template <class Data>
void Circle(Filer& f, Data& circle) {
    f.subclass("AcDbCircle");
    f.optional(39, circle.thickness);
    f.field(10, circle.center);
    f.field(40, circle.radius);
    f.normal(circle.normal);
}

void Arc(Filer& f, ArcData& arc) {
    Circle(f, arc);
    f.subclass("AcDbArc");
    f.angle(50, arc.startAngle);
    f.angle(51, arc.endAngle);
}

// Some programs let the "minor" axis be the longer one, which strict readers refuse.
void SwapAxes(EllipseData& ellipse) {
    // The new major axis is the old minor one. With normal (0,0,1), major axis (2,0,0) and ratio
    // 1.5 it becomes (0,3,0), and the ratio becomes 2/3. This needs the old ratio, so it stands
    // before the inversion.
    ellipse.majorAxis = ellipse.normal.crossProduct(ellipse.majorAxis) * ellipse.radiusRatio;
    ellipse.radiusRatio = 1 / ellipse.radiusRatio;
    // A full ellipse has no ends to move. Shifting 0 and 2π by a quarter turn and normalizing them
    // one by one could make them equal, which leaves no curve.
    if (ellipse.endParam - ellipse.startParam > kTwoPi - kGeTolerance) return;
    // Parameters count from the major axis, which has turned by a quarter. In the example above,
    // the point (0,3,0) from the center has parameter π/2 before the swap and 0 after it.
    ellipse.startParam = NormalizeAngle(ellipse.startParam - kHalfPi);
    ellipse.endParam = NormalizeAngle(ellipse.endParam - kHalfPi);
}

void Ellipse(Filer& f, EllipseData& ellipse) {
    f.subclass("AcDbEllipse");
    f.field(10, ellipse.center);
    f.field(11, ellipse.majorAxis);
    f.normal(ellipse.normal);
    f.field(40, ellipse.radiusRatio);
    f.field(41, ellipse.startParam);
    f.field(42, ellipse.endParam);
    // Stands before the swap, since SwapAxes divides by the ratio.
    f.require(!ellipse.majorAxis.isZeroLength() && ellipse.radiusRatio != 0, L"у эллипса нет размера");
    if (f.isReading() && ellipse.radiusRatio > 1) SwapAxes(ellipse);
}

void Polyline(Filer& f, PolylineData& polyline) {
    f.subclass("AcDbPolyline");
    f.derived(90, polyline.vertices.size());
    f.field(70, polyline.flags);
    f.optional(43, polyline.constantWidth);
    f.optional(38, polyline.elevation);
    f.optional(39, polyline.thickness);
    f.list(10, polyline.vertices, [&](PolylineVertex& vertex) {
        f.field(10, vertex.point);
        // On writing, the two widths go together: a taper from 0 to 0.5 gives both 40 and 41,
        // though one is zero. On reading there are no widths yet to judge by, so both codes are
        // asked for.
        if (f.isReading() || vertex.startWidth != 0 || vertex.endWidth != 0) {
            f.field(40, vertex.startWidth);
            f.field(41, vertex.endWidth);
        }
        f.optional(42, vertex.bulge);
    });
    f.ignore(91);  // numbers of the vertices, which mean something only to constraints
    f.normal(polyline.normal);
}

void Polyline2d(Filer& f, Polyline2dData& polyline) {
    f.subclass("AcDb2dPolyline");
    f.derived(66, 1);
    // The point of code 10 carries just the elevation, in its z: x and y are 0 here and are
    // dropped after a read.
    if (GcGePoint3d origin(0, 0, polyline.elevation); f.field(10, origin)) polyline.elevation = origin.z;
    f.optional(39, polyline.thickness);
    f.field(70, polyline.flags);
    f.optional(40, polyline.defaultStartWidth);
    f.optional(41, polyline.defaultEndWidth);
    f.optional(75, polyline.curveType);
    f.normal(polyline.normal);
}

void Vertex2d(Filer& f, GcDb2dVertex& object) {
    Vertex2dData& vertex = Unlocked(object.data());
    // The default for a width is that of the owning polyline: with a defaultStartWidth of 0.3
    // there, code 40 is given the default 0.3. Without such an owner the default is 0.
    const auto* owner = Peek<GcDb2dPolyline>(object.ownerId());
    f.subclass("AcDbVertex");
    f.subclass("AcDb2dVertex");
    f.field(10, vertex.position);
    f.optional(40, vertex.startWidth, owner ? owner->data().defaultStartWidth : 0);
    f.optional(41, vertex.endWidth, owner ? owner->data().defaultEndWidth : 0);
    f.optional(42, vertex.bulge);
    f.field(70, vertex.flags);
}

void Polyline3d(Filer& f, Polyline3dData& polyline) {
    GcGePoint3d origin;
    f.subclass("AcDb3dPolyline");
    f.derived(66, 1);
    f.field(10, origin);
    f.field(70, polyline.flags);
    f.optional(75, polyline.curveType);
}

void Vertex3d(Filer& f, Vertex3dData& vertex) {
    f.subclass("AcDbVertex");
    f.subclass("AcDb3dPolylineVertex");
    f.field(10, vertex.position);
    f.field(70, vertex.flags);
}

void Spline(Filer& f, SplineData& spline) {
    f.subclass("AcDbSpline");
    f.direction(210, spline.normal);
    f.field(70, spline.flags);
    f.field(71, spline.degree);
    f.derived(72, spline.knots.size());
    f.derived(73, spline.controlPoints.size());
    f.derived(74, spline.fitPoints.size());
    for (const int tolerance : {42, 43, 44}) f.kept(tolerance);
    f.optional(12, spline.startTangent);
    f.optional(13, spline.endTangent);
    f.list(40, spline.knots);
    f.list(41, spline.weights);
    f.list(10, spline.controlPoints);
    f.list(11, spline.fitPoints);
    f.require(spline.controlPoints.size() > 1 || spline.fitPoints.size() > 1, L"у сплайна нет точек");
}

void Mline(Filer& f, MlineData& mline) {
    // Code 10 repeats the position of the first vertex. What is read into this copy is dropped, as
    // the vertices themselves come under code 11; with no vertices it is a default point.
    GcGePoint3d start = mline.vertices.empty() ? GcGePoint3d() : mline.vertices.front().position;
    f.subclass("AcDbMline");
    f.field(2, mline.styleName, TextUse::kName);
    f.field(340, mline.styleId);
    f.field(40, mline.scale);
    f.choice<int>(70, mline.justification, MlineData::kTop, MlineData::kBottom);
    f.field(71, mline.flags);
    f.derived(72, mline.vertices.size());
    f.derived(73, mline.vertices.empty() ? 0 : mline.vertices.front().elements.size());
    f.field(10, start);
    f.direction(210, mline.normal);
    f.list(11, mline.vertices, [&](MlineVertex& vertex) {
        f.field(11, vertex.position);
        f.field(12, vertex.direction);
        f.field(13, vertex.miter);
        f.list(74, vertex.elements, [&](MlineVertex::Element& element) {
            f.derived(74, element.params.size());
            f.list(41, element.params);
            f.derived(75, element.fillParams.size());
            f.list(42, element.fillParams);
        });
        // Code 73 gives one number of elements for the whole multiline, taken from the first
        // vertex, so 3 elements in a vertex after 2 in the first break the rule.
        f.require(vertex.elements.size() == mline.vertices.front().elements.size(), L"число линий непостоянно");
    });
}

template <int kFlags>
bool HasPolylineFlags(const Record& record, const GcDbEntity*) {
    // A missing 70 counts as 0, which is a 2D polyline, and bits outside the mask do not matter.
    // Flags of 17 contain the mesh bit 16, so neither POLYLINE entry below accepts them.
    const Tag* flags = record.find(70);
    return ((flags ? flags->integer() : 0) & (kMeshFlags | Polyline3dData::kIn3d)) == kFlags;
}

template <class Parent>
bool Follows(const Record&, const GcDbEntity* parent) {
    // The record is not looked at: the kind of a VERTEX follows from the entity it belongs to.
    // Without a parent both VERTEX entries refuse it.
    return parent && parent->isKindOf<Parent>();
}

}  // namespace

std::vector<Class> CurveClasses() {
    return {
        ClassOf<GcDbPoint, Point>("POINT"),
        ClassOf<GcDbLine, Line>("LINE"),
        ClassOf<GcDbXline, Xline>("XLINE"),
        ClassOf<GcDbCircle, Circle<CircleData>>("CIRCLE"),
        ClassOf<GcDbArc, Arc>("ARC"),
        ClassOf<GcDbEllipse, Ellipse>("ELLIPSE"),
        ClassOf<GcDbPolyline, Polyline>("LWPOLYLINE"),
        ClassOf<GcDb2dPolyline, Polyline2d>("POLYLINE", HasPolylineFlags<0>),
        ClassOf<GcDb3dPolyline, Polyline3d>("POLYLINE", HasPolylineFlags<Polyline3dData::kIn3d>),
        ClassOf<GcDb2dVertex, Vertex2d>("VERTEX", Follows<GcDb2dPolyline>),
        ClassOf<GcDb3dPolylineVertex, Vertex3d>("VERTEX", Follows<GcDb3dPolyline>),
        ClassOf<GcDbSpline, Spline>("SPLINE"),
        ClassOf<GcDbMline, Mline>("MLINE"),
    };
}

}  // namespace dxf
