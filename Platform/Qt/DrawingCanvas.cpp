/*
 * Paints the current space of a drawing into a bitmap and finds end points in what it has
 * flattened. Changed entities are only noted until the next Paint, which measures them again and
 * drops the base image. That base holds the entities and their marks, and is painted anew when it
 * was dropped or when the view or the marked ids differ. The preview and the bands go onto a copy
 * of it. EndPointNear works with the entries and the projection that the last Paint left.
 */
#include "Platform/Qt/DrawingCanvas.h"

#include <ranges>

#include "Platform/Database/Database.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Graphics/Palette.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Qt/ShapePainter.h"
#include "Platform/Qt/Sketch.h"

namespace {

const QColor kModelBackground(33, 40, 48);
const QColor kPaperBackground(Qt::white);
constexpr std::uint32_t kSelectedColor = 0x4DA3FF;
constexpr std::uint32_t kCrossingColor = 0x4FC46B;
constexpr int kSelectedWeight = 50;

// An entity of fewer pixels than this is a dot: it need not be flattened at all.
constexpr double kSmallestDrawn = 3;
// With more entities than this in view, smooth edges and the detail of small ones are not worth their time.
constexpr size_t kMostSmoothed = 10'000;

// What is kept of one entity. A changed entity gets a whole new Entry, which is how an outdated
// picture or sketch goes away.
struct Entry {
    GcDbObjectId id;
    GcGeExtents box;
    bool isEndless = false;
    std::optional<std::uint32_t> dotColor;
    std::optional<GcGiPicture> picture;  // both are made when they are first needed
    std::optional<view::Sketch> sketch;

    // Flattened roughly once, for the box and the colour of a dot. Where there is no entity, the
    // picture has no shapes, so dotColor stays unset and isEndless false.
    explicit Entry(GcDbObjectId entityId) : id(entityId) {
        const auto* entity = Peek<GcDbEntity>(id);
        const GcGiPicture rough = entity ? GcGiPicture::of(*entity, {.forPicking = true}) : GcGiPicture();
        box = rough.extents();
        isEndless = std::ranges::any_of(rough.shapes, [](auto& shape) { return shape.kind == GcGiShape::kXline; });
        if (!rough.shapes.empty()) dotColor = rough.shapes.front().pen.rgb;
    }

    GcGiPicture Flatten(const view::Projection& projection) const {
        const auto* entity = Peek<GcDbEntity>(id);
        return entity ? GcGiPicture::of(*entity, projection.DrawOptions()) : GcGiPicture();
    }

    // Most pictures serve every view; one with a text laid out only as far as it was seen serves only views like it.
    const GcGiPicture& Picture(const view::Projection& projection) {
        // The second argument is the size of a pixel in drawing units: 0.25 at 4 pixels per unit.
        // A picture that does not serve is replaced in place, so a reference from an earlier call
        // must not be kept.
        if (picture && picture->serves(projection.Window(), 1 / projection.pixelsPerUnit)) return *picture;
        return picture.emplace(Flatten(projection));
    }
    const view::Sketch& Sketch(const view::Projection& projection) {
        // Unlike the picture, a sketch is not tested against the view: the one made for the first
        // view that needed it stays until the entity changes.
        return sketch ? *sketch : sketch.emplace(Flatten(projection));
    }
};

GcGiShape Polyline(const GcGePoint3dArray& points, std::optional<std::uint32_t> color) {
    GcGiShape shape{.pen = {.rgb = color}, .contours = {{}}};
    for (const GcGePoint3d& point : points) shape.contours.front().push_back(point.xy());
    return shape;
}

// A band style other than these two leaves the colour unset. Each vector becomes a shape of its
// own, as a shape has one pen.
GcGiPicture Bands(const Overlay& overlay) {
    GcGiPicture picture;
    std::optional<std::uint32_t> color;
    if (overlay.bandStyle == Overlay::BandStyle::kWindow) color = kSelectedColor;
    if (overlay.bandStyle == Overlay::BandStyle::kCrossing) color = kCrossingColor;
    picture.shapes.push_back(Polyline(overlay.band, color));
    for (const Overlay::Vector& vector : overlay.vectors) {
        picture.shapes.push_back(Polyline({vector.from, vector.to}, PaletteColor(vector.color)));
    }
    return picture;
}

GcGiPicture AsSelected(GcGiPicture picture) {
    // The marked copy is painted over everything else, so masks are taken out of it first. The
    // dashes stay, so that a linetype can still be told.
    std::erase_if(picture.shapes, [](const GcGiShape& shape) { return shape.kind == GcGiShape::kMask; });
    for (GcGiShape& shape : picture.shapes) shape.pen = {kSelectedColor, kSelectedWeight, shape.pen.dashes};
    return picture;
}

}  // namespace

struct DrawingCanvas::State {
    GcDbObjectId space;
    std::vector<Entry> entries;  // in the order of drawing
    std::unordered_map<GcDbObjectId, size_t> places;
    std::unordered_set<GcDbObjectId> changed;

    QImage base;  // null when it has to be painted again
    view::Projection projection;
    GcDbObjectIdArray marked;

    void Cover(GcDbObjectId newSpace) {
        // Reading a whole space needs empty entries, or those of the old space would stay among
        // them; Paint calls Forget before it comes here with another space.
        if (std::exchange(space, newSpace) != newSpace) {
            for (const GcDbObjectId id : DrawOrder(*Peek<GcDbBlockTableRecord>(space))) Measure(id);
        }
        // A set has no order of its own. Sorted ids make new entities join the end of the drawing
        // order in the same way each time.
        GcDbObjectIdArray ids(changed.begin(), changed.end());
        std::ranges::sort(ids);
        for (const GcDbObjectId id : ids) {
            if (const GcDbObject* object = ObjectAt(id); object && object->ownerId() == space) Measure(id);
        }
        changed.clear();
    }

    void Measure(GcDbObjectId id) {
        // A known id keeps its index, and with it its turn in the drawing order. A new one gets
        // the index that emplace_back is about to fill: with 5 entries, that is 5.
        const auto [place, isNew] = places.emplace(id, entries.size());
        if (isNew) {
            entries.emplace_back(id);
        } else {
            entries[place->second] = Entry(id);
        }
        base = {};
    }

    bool IsSmallerThan(const Entry& entry, double pixels) const {
        // The longer side decides: a box of 10 by 2 units at 0.25 pixels per unit comes to 2.5
        // pixels, a dot. An endless line never counts as small, whatever its box.
        return !entry.isEndless && std::max(entry.box.width(), entry.box.height()) * projection.pixelsPerUnit < pixels;
    }

    bool IsDot(const Entry& entry) const { return IsSmallerThan(entry, kSmallestDrawn); }

    // Reads projection and marked from the state, so both must be set before. Dots come first,
    // then the sketches of a crowded view, then full pictures, and the marked entities last.
    void PaintBase(QColor background) {
        base = QImage(projection.size, QImage::Format_RGB32);
        base.fill(background);
        const GcGeExtents window = projection.Window();
        const QRgb foreground = background == kPaperBackground ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        std::vector<Entry*> drawn;
        for (Entry& entry : entries) {
            // The box of an endless line does not tell whether the line crosses the window, so
            // such an entry is always let through.
            if (!entry.isEndless && (entry.box.isEmpty() || !window.overlaps(entry.box))) continue;
            if (!IsDot(entry)) {
                // A box may overlap the window's edge while its centre lies outside the image,
                // hence the test for a valid pixel.
                drawn.push_back(&entry);
            } else if (const QPoint pixel = projection.ToScreen(entry.box.center().xy()).toPoint(); base.valid(pixel)) {
                base.setPixel(pixel, entry.dotColor.value_or(foreground));
            }
        }
        // Exactly 10,000 entries are still smoothed; 10,001 are not.
        const bool isCrowded = drawn.size() > kMostSmoothed;
        if (isCrowded) {
            const auto isSmall = [this](const Entry* entry) {
                return IsSmallerThan(*entry, view::Sketch::kLargestSize);
            };
            // Sketches are painted straight into the image, before the painter below opens on it:
            // an image takes only one active painter. The small entries leave the list only
            // afterwards, by the same test.
            for (Entry* entry : drawn | std::views::filter(isSmall))
                entry->Sketch(projection).Paint(base, projection, foreground);
            std::erase_if(drawn, isSmall);
        }
        QPainter painter(&base);
        view::ShapePainter shapes(painter, projection, background);
        painter.setRenderHint(QPainter::Antialiasing, !isCrowded);
        for (Entry* entry : drawn) shapes.Paint(entry->Picture(projection), !window.contains(entry->box));
        // An id that is highlighted or selected may have no entry in this space and is passed
        // over. A dot stays as it is, marked or not.
        for (const GcDbObjectId id : marked) {
            const auto place = places.find(id);
            if (place == places.end()) continue;
            Entry& entry = entries[place->second];
            if (!IsDot(entry)) shapes.Paint(AsSelected(entry.Picture(projection)), true);
        }
    }
};

DrawingCanvas::DrawingCanvas() : state_(std::make_unique<State>()) {}

DrawingCanvas::~DrawingCanvas() = default;

void DrawingCanvas::EntityChanged(GcDbObjectId entity) {
    // Without a space nothing has been measured yet, and the next Paint reads every entity anyway.
    if (state_->space) state_->changed.insert(entity);
}

// A fresh state also has no space, which makes the next Paint measure everything again.
void DrawingCanvas::Forget() {
    *state_ = {};
}

CBitmap DrawingCanvas::Paint(const GcDbDatabase& drawing, const ViewArea& view, CSize size,
                             const GcDbObjectIdArray& selected, const Overlay& overlay) {
    if (state_->space != drawing.currentSpaceId()) Forget();
    State& state = *state_;
    state.Cover(drawing.currentSpaceId());

    const QColor background = state.space == drawing.modelSpaceId() ? kModelBackground : kPaperBackground;
    // A view 150 units high on 600 pixels gives 4 pixels per unit.
    const view::Projection projection{view.center.xy(), size.cy / view.height, ToQt(size)};
    GcDbObjectIdArray marked = drawing.highlightedIds();
    marked.insert(marked.end(), selected.begin(), selected.end());
    // The size is part of the projection, so a resized view is painted again too. The ids are
    // compared in order: the same ones in another order also cost a new base.
    if (state.base.isNull() || state.projection != projection || state.marked != marked) {
        state.projection = projection;
        state.marked = std::move(marked);
        state.PaintBase(background);
    }

    // The copy shares its pixels with the base until the painter first writes to it; the base
    // itself stays without overlay.
    QImage image = state.base;
    QPainter painter(&image);
    view::ShapePainter shapes(painter, projection, background);
    shapes.Paint(overlay.preview, true);
    shapes.Paint(Bands(overlay), true);
    painter.end();
    return FromQt(image);
}

// Each hit narrows the distance: with 5 allowed, an end at 3 rules out a later one at 4. At equal
// gaps the later entry wins. Gaps are measured in x and y, but the point returned keeps its z.
std::optional<GcGePoint3d> DrawingCanvas::EndPointNear(const GcGePoint3d& point, double distance) {
    const GcGeExtents around = GcGeExtents(point, point).expandedBy(distance);
    std::optional<GcGePoint3d> nearest;
    for (Entry& entry : state_->entries) {
        if (entry.box.isEmpty() || !around.overlaps(entry.box) || state_->IsDot(entry)) continue;
        for (const GcGePoint3d& end : entry.Picture(state_->projection).endPoints) {
            if (const double gap = end.xy().distanceTo(point.xy()); gap <= distance) {
                distance = gap;
                nearest = end;
            }
        }
    }
    return nearest;
}
