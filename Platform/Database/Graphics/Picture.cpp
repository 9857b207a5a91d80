/*
 * Answers geometric questions about a flattened picture: its bounds, the distance to a point,
 * whether a window touches it, and what remains of a shape inside a window. Everything rests on
 * ForEachEdge, which closes the contours of areas but not of strokes, and on the two clipping
 * functions, which cut by the four sides of the window in turn. Lines without end need their own
 * treatment throughout, because their two points give only a direction and a place.
 */
#include "Platform/Database/Graphics/Picture.h"

#include <algorithm>
#include <array>

#include "Platform/Database/Entity.h"
#include "Platform/Geometry/Intersection.h"

namespace {

bool IsArea(const GcGiShape& shape) {
    return shape.kind != GcGiShape::kStroke && shape.kind != GcGiShape::kXline;
}

// Calls `visit` with the ends of each edge; a dot is an edge of no length.
template <class Visitor>
void ForEachEdge(const GcGiShape& shape, Visitor visit) {
    for (const GcGePoint2dArray& contour : shape.contours) {
        for (size_t i = 1; i < contour.size(); ++i) visit(contour[i - 1], contour[i]);
        // A contour of an area must not be empty here, since its first and last points are read.
        if (IsArea(shape) || contour.size() == 1) visit(contour.back(), contour.front());
    }
}

bool Covers(const GcGiShape& shape, const GcGePoint2d& point) {
    if (!IsArea(shape)) return false;
    bool inside = false;
    ForEachEdge(shape, [&](const GcGePoint2d& a, const GcGePoint2d& b) {
        // Casts a ray towards larger x and flips at each crossing; running over all contours at
        // once is what makes holes work. An end level with the point counts as below it, so a
        // shared corner is not counted twice, and a level edge fails the first test before it
        // could divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    });
    return inside;
}

double Distance(const GcGiShape& shape, const GcGePoint2d& point) {
    if (Covers(shape, point)) return 0;
    double least = HUGE_VAL;
    ForEachEdge(shape, [&](const GcGePoint2d& a, const GcGePoint2d& b) {
        least = std::min(least, shape.kind == GcGiShape::kXline
                                    ? GcGeLine3d::through(GcGePoint3d(a), GcGePoint3d(b)).distanceTo(GcGePoint3d(point))
                                    : GcGeSegment2d{a, b}.distanceTo(point));
    });
    return least;
}

// One side of a window: `sign * (coordinate - limit)` is not negative on the inside.
struct Side {
    double GcGePoint2d::*coordinate;
    double limit;
    double sign;

    double depth(const GcGePoint2d& point) const { return sign * (point.*coordinate - limit); }
};

std::array<Side, 4> SidesOf(const GcGeExtents& window) {
    return {{{&GcGePoint2d::x, window.minPoint().x, 1},
             {&GcGePoint2d::x, window.maxPoint().x, -1},
             {&GcGePoint2d::y, window.minPoint().y, 1},
             {&GcGePoint2d::y, window.maxPoint().y, -1}}};
}

std::optional<GcGeSegment2d> ClipEdge(const GcGeSegment2d& edge, bool endless, const GcGeExtents& window) {
    // The part still inside, as fractions of the edge; each side can only narrow it. For x from 0
    // to 10, an edge from x = -5 to 15 gains 20 per length: the left side gives 5 / 20 = 0.25, the
    // right side 0.75, and the slice between them remains.
    double from = endless ? -HUGE_VAL : 0;
    double to = endless ? HUGE_VAL : 1;
    for (const Side& side : SidesOf(window)) {
        const double depth = side.depth(edge.start);
        const double gain = side.depth(edge.end) - depth;
        // An edge parallel to the side is wholly outside or not limited by it. A dot has no gain
        // on any side, so it passes with its full range when it lies in the window.
        if (gain == 0 && depth < 0) return std::nullopt;
        if (gain > 0) from = std::max(from, -depth / gain);
        if (gain < 0) to = std::min(to, -depth / gain);
    }
    return from <= to ? std::optional(edge.slice(from, to)) : std::nullopt;
}

GcGePoint2dArray ClipPolygon(GcGePoint2dArray polygon, const GcGeExtents& window) {
    // Each side cuts what the previous one left. A concave polygon remains one contour, whose
    // pieces may be joined by edges along the window's border.
    for (const Side& side : SidesOf(window)) {
        GcGePoint2dArray kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const GcGePoint2d& a = polygon[i];
            const GcGePoint2d& b = polygon[(i + 1) % polygon.size()];
            const double depthA = side.depth(a);
            const double depthB = side.depth(b);
            if (depthA >= 0) kept.push_back(a);
            // The depths lie on different sides of zero, so the divisor cannot be 0. Depths of 3
            // and -1 put the new corner 0.75 of the way from a to b.
            if ((depthA >= 0) != (depthB >= 0)) kept.push_back(a + (b - a) * (depthA / (depthA - depthB)));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

}  // namespace

GcGiPicture GcGiPicture::of(const GcDbEntity& entity, const GcGiDrawOptions& options) {
    GcGiPicture picture;
    // The drawing context fills the picture while it draws the entity.
    GcGiWorldDraw(picture, entity.databaseOrWorking(), options).draw(entity);
    return picture;
}

GcGeExtents GcGiPicture::extents() const {
    GcGeExtents box;
    for (const GcGiShape& shape : shapes) {
        if (shape.kind == GcGiShape::kXline) continue;
        for (const GcGePoint2dArray& contour : shape.contours)
            for (const GcGePoint2d& point : contour) box.addPoint(GcGePoint3d(point));
    }
    return box;
}

double GcGiPicture::distanceTo(const GcGePoint2d& point) const {
    double least = HUGE_VAL;
    for (const GcGiShape& shape : shapes) least = std::min(least, Distance(shape, point));
    return least;
}

bool GcGiPicture::touches(const GcGeExtents& window) const {
    if (window.isEmpty()) return false;
    return std::ranges::any_of(shapes, [&](const GcGiShape& shape) {
        // Needed for a window that lies wholly within a fill and meets no edge. In that case it is
        // all inside or all outside, so its centre speaks for the whole; in a hole it is not
        // covered.
        bool touched = Covers(shape, window.center().xy());
        ForEachEdge(shape, [&](const GcGePoint2d& a, const GcGePoint2d& b) {
            touched = touched || ClipEdge({a, b}, shape.kind == GcGiShape::kXline, window);
        });
        return touched;
    });
}

GcGiShape ClipShape(const GcGiShape& shape, const GcGeExtents& window) {
    GcGiShape result{IsArea(shape) ? shape.kind : GcGiShape::kStroke, shape.pen};
    if (window.isEmpty()) return result;
    auto& contours = result.contours;
    if (IsArea(shape)) {
        for (const GcGePoint2dArray& contour : shape.contours)
            if (auto inside = ClipPolygon(contour, window); !inside.empty()) contours.push_back(std::move(inside));
        return result;
    }
    ForEachEdge(shape, [&](const GcGePoint2d& a, const GcGePoint2d& b) {
        const auto inside = ClipEdge({a, b}, shape.kind == GcGiShape::kXline, window);
        if (!inside) return;
        // An edge extends the last contour only if it starts exactly where that one ended. A
        // stroke that leaves the window and returns is therefore split in two.
        if (contours.empty() || contours.back().back() != inside->start) contours.push_back({inside->start});
        // A dot, or an edge that just touches a corner of the window, stays a contour of a single
        // point.
        if (inside->end != inside->start) contours.back().push_back(inside->end);
    });
    return result;
}
