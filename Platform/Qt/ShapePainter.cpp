/*
 * Turns shapes in world units, whose y grows upwards, into Qt drawing calls in pixels, whose y
 * grows downwards. Paint walks the picture in order, so later shapes cover earlier ones, and hands
 * each shape on, clipped where needed, to be stroked or filled. Pen widths and hairlines are in
 * pixels and ignore the zoom, while dashes follow it.
 */
#include "Platform/Qt/ShapePainter.h"

#include <QPainterPath>

namespace view {
namespace {

// A lineweight is shown at a fixed size, whatever the zoom: half a millimetre is two pixels.
constexpr double kPixelsPerLineWeight = 0.04;
// A linetype that repeats in fewer pixels than this reads as a continuous line.
constexpr double kShortestPattern = 4;
constexpr int kBrightestOnPaper = 170;

// Qt wants dash and gap in turn, beginning with a dash. A zero stands in wherever two of a kind
// meet, so {-3, 5} at scale 1 becomes {0, 3, 5, 0}. A dot of length zero grows to one pen width,
// or a flat cap would leave nothing of it.
QList<qreal> DashPattern(const std::vector<double>& dashes, double scale) {
    QList<qreal> pattern;
    for (const double dash : dashes) {
        const bool wantsInk = pattern.size() % 2 == 0;
        if ((dash >= 0) != wantsInk) pattern.append(0);
        pattern.append(std::max(std::abs(dash) * scale, 1.0));
    }
    if (pattern.size() % 2 != 0) pattern.append(0);
    return pattern;
}

}  // namespace

Projection Projection::Fitting(const GcGeExtents& extents, QSize size, int margin) {
    // The tighter side decides: 200 by 50 units in 120 by 120 pixels with a margin of 10 need 2
    // units a pixel. A lone point gives 0, and is then shown at one pixel a unit.
    const double unitsPerPixel = std::max(extents.width() / std::max(size.width() - 2 * margin, 1),
                                          extents.height() / std::max(size.height() - 2 * margin, 1));
    return {extents.center().xy(), unitsPerPixel > 0 ? 1 / unitsPerPixel : 1, size};
}

GcGeExtents Projection::Window() const {
    return {GcGePoint3d(ToWorld({0, 0})), GcGePoint3d(ToWorld(QPointF(size.width(), size.height())))};
}

ShapePainter::ShapePainter(QPainter& painter, const Projection& projection, QColor background)
    : painter_(painter), projection_(projection), background_(background) {
    painter_.setRenderHint(QPainter::Antialiasing);
}

void ShapePainter::Paint(const GcGiPicture& picture, bool clip) {
    constexpr double kPixelsBeyondView = 20;
    for (const GcGiShape& shape : picture.shapes) {
        // An xline is clipped in any case. The 20 pixels beyond the view keep the cut ends out of
        // sight.
        if (clip || shape.kind == GcGiShape::kXline) {
            PaintShape(
                ClipShape(shape, projection_.Window().expandedBy(kPixelsBeyondView / projection_.pixelsPerUnit)));
        } else {
            PaintShape(shape);
        }
    }
}

void ShapePainter::PaintShape(const GcGiShape& shape) {
    switch (shape.kind) {
        case GcGiShape::kStroke:
        case GcGiShape::kXline: return Stroke(shape);
        case GcGiShape::kMask: return Fill(shape, background_);
        case GcGiShape::kFill:
        case GcGiShape::kText: return Fill(shape, ColorOf(shape.pen));
    }
}

void ShapePainter::Stroke(const GcGiShape& shape) {
    const double width = std::max(1.0, shape.pen.lineWeight * kPixelsPerLineWeight);
    QPen pen(ColorOf(shape.pen), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    double patternLength = 0;
    for (const double dash : shape.pen.dashes) patternLength += std::abs(dash) * projection_.pixelsPerUnit;
    if (patternLength >= kShortestPattern) {
        // Qt counts dashes in pen widths, hence the division. Round caps would reach into the gaps
        // by half a width at either end.
        pen.setDashPattern(DashPattern(shape.pen.dashes, projection_.pixelsPerUnit / width));
        pen.setCapStyle(Qt::FlatCap);
    }
    painter_.setPen(pen);
    for (const GcGePoint2dArray& contour : shape.contours) {
        if (contour.size() == 1) {
            painter_.drawPoint(projection_.ToScreen(contour.front()));
        } else {
            painter_.drawPolyline(ToScreen(contour));
        }
    }
}

// The hairline keeps glyphs and wide polylines visible when they are thinner than a pixel.
void ShapePainter::Fill(const GcGiShape& shape, QColor color) {
    // One path for all contours: by Qt's odd-even rule a contour inside another leaves a hole, as
    // in a letter.
    QPainterPath path;
    for (const GcGePoint2dArray& contour : shape.contours) {
        path.addPolygon(ToScreen(contour));
        path.closeSubpath();
    }
    painter_.fillPath(path, color);
    painter_.strokePath(path, QPen(color, shape.kind == GcGiShape::kText ? 0.3 : 0.8));
}

QColor ShapePainter::ColorOf(const GcGiPen& pen) const {
    const bool isOnPaper = background_.lightness() > 127;
    if (!pen.rgb) return isOnPaper ? Qt::black : Qt::white;
    const QColor color = QColor::fromRgb(*pen.rgb);
    // Pale colours fade on a light ground: pure yellow has a grey of 215, above the limit, so its
    // 255 drops to 182.
    return isOnPaper && qGray(color.rgb()) > kBrightestOnPaper ? color.darker(140) : color;
}

QPolygonF ShapePainter::ToScreen(const GcGePoint2dArray& contour) const {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(contour.size()));
    for (const GcGePoint2d& point : contour) polygon.append(projection_.ToScreen(point));
    return polygon;
}

}  // namespace view
