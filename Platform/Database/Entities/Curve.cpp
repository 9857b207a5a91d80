/*
 * Answers questions about a curve from the geometry that its kind supplies, which is built anew
 * for each call and never kept. Intersections and paths first turn that geometry into a chain of
 * lines and arcs. Offsets go through such a path in the curve's plane and come back as polylines
 * at the same height.
 */
#include "Platform/Database/Entities/Curve.h"

#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Geometry/Offset.h"

namespace {

// Chords that stand in for an ellipse or a spline in computations stray by this share of its size at most.
constexpr double kRelativeDeviation = 2e-5;

// Returns by value because callers pass a temporary geometry. A chain is copied as it is; for
// other curves the allowed deviation grows with the box, so a 30 by 40 box with diagonal 50 allows
// 0.001.
GcGeChain3d FineChain(const GcGeCurve3d& curve) {
    if (const auto* chain = dynamic_cast<const GcGeChain3d*>(&curve)) return *chain;
    const GcGeExtents box = curve.extents();
    return curve.toChain(box.minPoint().distanceTo(box.maxPoint()) * kRelativeDeviation);
}

}  // namespace

GcGeVector3d GcDbCurve::normal() const {
    return GcGeVector3d::kZAxis;
}

bool GcDbCurve::isClosed() const {
    return startPoint() == endPoint();
}

GcGePoint3d GcDbCurve::startPoint() const {
    const auto curve = geometry();
    return curve->pointAt(curve->startParam());
}

GcGePoint3d GcDbCurve::endPoint() const {
    const auto curve = geometry();
    return curve->pointAt(curve->endParam());
}

GcGePoint3d GcDbCurve::closestPointTo(const GcGePoint3d& point) const {
    const auto curve = geometry();
    return curve->pointAt(curve->closestParam(point));
}

GcGePoint3dArray GcDbCurve::intersectWith(const GcDbCurve& other) const {
    return FineChain(*geometry()).intersectWith(FineChain(*other.geometry()));
}

EntityList GcDbCurve::offsetCurves(double distance) const {
    const GcGeMatrix3d toPlane = GcGeMatrix3d::worldToPlane(normal());
    EntityList curves;
    for (const GcGePath2d& path : OffsetPath(toPath(toPlane), distance)) {
        auto polyline = std::make_unique<GcDbPolyline>(path);
        polyline->edit().normal = normal();
        // The path has only two dimensions, so the height above the plane is taken from the start
        // point.
        polyline->setElevation((toPlane * startPoint()).z);
        polyline->setPropertiesFrom(*this);
        curves.push_back(std::move(polyline));
    }
    return curves;
}

GcGePath2d GcDbCurve::toPath(const GcGeMatrix3d& transform) const {
    return FineChain(*geometry()).toPath(transform);
}

std::optional<GcGeExtents> GcDbCurve::geomExtents() const {
    const GcGeExtents box = geometry()->extents();
    // An empty box becomes no value, so callers never get the extents of nothing.
    return box.isEmpty() ? std::nullopt : std::optional(box);
}

void GcDbCurve::subWorldDraw(GcGiWorldDraw& draw) const {
    draw.curve(*geometry());
}

EntityList GcDbCurve::segmentEntities(const GcGeChain3d& chain) const {
    EntityList pieces;
    for (std::size_t i = 0; i < chain.segmentCount(); ++i) {
        const GcGePoint3d& start = chain.vertices[i].point;
        // The index wraps for the closing segment: with four vertices, segment 3 runs from vertex
        // 3 to vertex 0.
        const GcGePoint3d& end = chain.vertices[(i + 1) % chain.vertices.size()].point;
        // Repeated vertices would give lines of no length.
        if (start == end) continue;
        if (const auto arc = chain.arcAt(i))
            pieces.push_back(std::make_unique<GcDbArc>(*arc, chain.normal));
        else
            pieces.push_back(std::make_unique<GcDbLine>(start, end));
        pieces.back()->setPropertiesFrom(*this);
    }
    return pieces;
}
