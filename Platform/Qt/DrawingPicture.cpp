// The picture of a drawing or a block, on white paper.
#include "Platform/Database/Database.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Qt/Pictures.h"
#include "Platform/Qt/ShapePainter.h"

namespace {

constexpr QSize kLargestFile{1600, 1200};
constexpr int kSmallestSide = 120;
constexpr int kFileMargin = 30;
constexpr int kPreviewMargin = 6;

// An id that names no block gives an empty picture.
GcGiPicture Flatten(GcDbObjectId blockId, const GcGiDrawOptions& options = {}) {
    GcGiPicture picture;
    if (const auto* block = Peek<GcDbBlockTableRecord>(blockId)) {
        GcGiWorldDraw draw(picture, block->database(), options);
        for (const GcDbObjectId id : DrawOrder(*block)) draw.draw(*Peek<GcDbEntity>(id));
    }
    return picture;
}

// What the picture is to hold, as cheaply as it can be known: texts count as their boxes.
GcGeExtents ExtentsOf(GcDbObjectId blockId) {
    return Flatten(blockId, {.forPicking = true}).extents();
}

CBitmap Paint(const GcGiPicture& picture, const view::Projection& projection) {
    QImage image(projection.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view::ShapePainter(painter, projection, Qt::white).Paint(picture);
    // The painter must let go of the image before it is converted.
    painter.end();
    return FromQt(image);
}

}  // namespace

CBitmap TakeBlockPicture(GcDbObjectId blockId, CSize size) {
    // The block is flattened twice: roughly for its extents, which settle the projection, and then
    // with the options of that projection.
    const view::Projection projection = view::Projection::Fitting(ExtentsOf(blockId), ToQt(size), kPreviewMargin);
    return Paint(Flatten(blockId, projection.DrawOptions()), projection);
}

bool SaveDrawingPicture(GcDbDatabase& drawing, const std::wstring& path) {
    const GcGeExtents extents = ExtentsOf(drawing.currentSpaceId());
    // The first fit, to the largest size, is there for the scale. The image is then cut down to
    // what the drawing fills.
    view::Projection projection = view::Projection::Fitting(extents, kLargestFile, kFileMargin);
    const auto pixels = [&](double length) {
        return std::max(static_cast<int>(length * projection.pixelsPerUnit) + 2 * kFileMargin, kSmallestSide);
    };
    // At 10 pixels per unit, 100 by 2 units give 1060 by 80 pixels with the margins, and the
    // height is raised to 120. The size must be set before Paint, which makes the image from it.
    projection.size = {pixels(extents.width()), pixels(extents.height())};
    return SavePicture(Paint(Flatten(drawing.currentSpaceId(), projection.DrawOptions()), projection), path);
}
