/*
 * Thins an entity once to a flat list of vertices in world units, each of which moves the pen or
 * draws a line from the one before, then plots that list at any projection.
 */
#include "Platform/Qt/Sketch.h"

namespace view {
namespace {

constexpr double kShortestStroke = 2;  // in pixels, at the largest size
constexpr QRgb kOpaque = 0xFF000000;

}  // namespace

Sketch::Sketch(const GcGiPicture& picture) {
    const GcGeExtents box = picture.extents();
    // A twelfth of the larger side: 10 units for an entity 120 wide.
    const double shortest = std::max(box.width(), box.height()) * kShortestStroke / kLargestSize;
    for (const GcGiShape& shape : picture.shapes) {
        if (shape.kind == GcGiShape::kMask) continue;
        for (const GcGePoint2dArray& contour : shape.contours) {
            if (contour.empty()) continue;
            vertices_.push_back({contour.front(), shape.pen.rgb, true});
            for (const GcGePoint2d& point : contour) {
                // The last point stays however near it is, so the line ends where the contour
                // does; a contour of one point thereby leaves a dot.
                if (&point == &contour.back() || point.distanceTo(vertices_.back().point) >= shortest)
                    vertices_.push_back({point, shape.pen.rgb, false});
            }
            if (shape.kind != GcGiShape::kStroke) vertices_.push_back({contour.front(), shape.pen.rgb, false});
        }
    }
}

void Sketch::Paint(QImage& image, const Projection& projection, QRgb foreground) const {
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const int width = image.width();
    const int height = image.height();
    QPointF from;
    for (const Vertex& vertex : vertices_) {
        const QPointF to = projection.ToScreen(vertex.point);
        if (!vertex.startsStroke) {
            const QRgb color = vertex.color.value_or(foreground) | kOpaque;
            const double length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
            // Steps stay under a pixel for lines up to 24 pixels: a length of 10 takes 11. The cap
            // bounds the work for much longer lines, which come out dotted.
            const int steps = static_cast<int>(std::min(kLargestSize, length)) + 1;
            const QPointF step = (to - from) / steps;
            for (int done = 0; done <= steps; ++done, from += step) {
                // Tested before the cast, which would turn -0.5 into column 0.
                if (from.x() >= 0 && from.x() < width && from.y() >= 0 && from.y() < height)
                    pixels[static_cast<int>(from.y()) * width + static_cast<int>(from.x())] = color;
            }
        }
        // The loop ends one step past the vertex, so the start is set afresh.
        from = to;
    }
}

}  // namespace view
