// A coarse outline of an entity, put straight into the pixels of an image. In a view with very many entities the small
// ones are shown so: a painter would take many times as long, for detail that cannot be seen.
#pragma once

#include <QImage>

#include "Platform/Qt/ShapePainter.h"

namespace view {

class Sketch {
public:
    // A sketch has the detail for an entity of no more pixels than this.
    static constexpr double kLargestSize = 24;

    explicit Sketch(const GcGiPicture& picture);

    // The image has 32 bits a pixel.
    void Paint(QImage& image, const Projection& projection, QRgb foreground) const;

private:
    struct Vertex {
        GcGePoint2d point;
        std::optional<QRgb> color;
        bool startsStroke;
    };

    std::vector<Vertex> vertices_;
};

}  // namespace view
