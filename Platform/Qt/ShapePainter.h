// Paints the flattened shapes of a drawing with Qt, for the screen and for image files alike.
#pragma once

#include <QColor>
#include <QPainter>

#include "Platform/Database/Graphics/Picture.h"

namespace view {

// Which part of the world an area of pixels shows.
struct Projection {
    GcGePoint2d center;
    double pixelsPerUnit = 1;
    QSize size;

    // The largest view of that size in which the extents are whole, with a margin in pixels.
    static Projection Fitting(const GcGeExtents& extents, QSize size, int margin);

    QPointF ToScreen(const GcGePoint2d& point) const {
        return {size.width() / 2.0 + (point.x - center.x) * pixelsPerUnit,
                size.height() / 2.0 - (point.y - center.y) * pixelsPerUnit};
    }
    GcGePoint2d ToWorld(QPointF pixel) const {
        return {center.x + (pixel.x() - size.width() / 2.0) / pixelsPerUnit,
                center.y - (pixel.y() - size.height() / 2.0) / pixelsPerUnit};
    }
    GcGeExtents Window() const;
    // For a picture of what this view shows: texts are laid out only as far as they are seen.
    GcGiDrawOptions DrawOptions() const { return {.window = Window(), .pixelSize = 1 / pixelsPerUnit}; }
    bool operator==(const Projection&) const = default;
};

class ShapePainter {
public:
    ShapePainter(QPainter& painter, const Projection& projection, QColor background);

    // Clip what reaches far beyond the view: Qt would walk the whole length of its dashes.
    void Paint(const GcGiPicture& picture, bool clip = false);

private:
    void PaintShape(const GcGiShape& shape);
    void Stroke(const GcGiShape& shape);
    void Fill(const GcGiShape& shape, QColor color);
    QColor ColorOf(const GcGiPen& pen) const;
    QPolygonF ToScreen(const GcGePoint2dArray& contour) const;

    QPainter& painter_;
    Projection projection_;
    QColor background_;
};

}  // namespace view
