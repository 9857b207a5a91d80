#include "Platform/Database/Graphics/WorldDraw.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_set>

#include "Platform/Database/Database.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/Graphics/Traits.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Text/TextStyle.h"
#include "Platform/Geometry/Chain.h"

namespace {

// A limit that only a damaged drawing reaches: blocks that show each other multiply without bound.
constexpr size_t kMostNestedEntities = 1'000'000;
// Pixels of a capital letter below which a line of text is drawn as a bar.
constexpr double kSmallestLegible = 1.5;

using Contours = std::vector<GcGePoint2dArray>;

bool IsFinite(const GcGePoint2dArray& contour) {
    return std::ranges::all_of(contour, [](const GcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

}  // namespace

struct GcGiWorldDraw::State {
    // An entity that is being drawn. Those that are open form a list, innermost first.
    struct Level {
        Level(State& owner, const GcDbEntity& drawn)
            : state(owner), entity(drawn), outer(owner.level), outerTraits(owner.traits) {
            if (outer) block = owner.resolvedTraits();
            state.level = this;
            state.changeTraits() = outerTraits.of(entity);
            state.openEntities.insert(&entity);
        }
        Level(const Level&) = delete;
        ~Level() {
            state.openEntities.erase(&entity);
            state.level = outer;
            state.changeTraits() = outerTraits;
        }

        State& state;
        const GcDbEntity& entity;
        const Level* outer;
        GcGiTraits outerTraits;
        std::optional<GcGiTraits> block;
    };

    // The contents of a block reference that are being drawn. They are kept here, and not on the call stack, because
    // blocks nest as deeply as a drawing has them.
    struct Frame {
        // The next entity to draw, with the transform set for it; null when all are drawn.
        const GcDbEntity* next(GcGeMatrix3d& transform) {
            for (; instance < transforms.size(); ++instance, item = 0) {
                while (item < ids.size()) {
                    if (const auto* entity = Peek<GcDbEntity>(ids[item++])) {
                        transform = outerTransform * transforms[instance];
                        return entity;
                    }
                }
            }
            transform = outerTransform;
            return item < after.size() ? after[item++] : nullptr;
        }

        std::unique_ptr<Level> reference;  // none when the reference was opened by a call of draw
        GcGeMatrix3d outerTransform;
        GcDbObjectIdArray ids;
        std::vector<GcGeMatrix3d> transforms;
        std::vector<const GcDbEntity*> after;
        size_t instance = 0;
        size_t item = 0;
    };

    GcGiTraits& changeTraits() {
        resolved.reset();
        return traits;
    }

    const GcGiTraits& resolvedTraits() {
        if (!resolved) resolved = traits.resolved(level && level->block ? &*level->block : nullptr);
        return *resolved;
    }

    // A frozen layer hides a block reference whole; one that is off hides only what lies on that layer.
    bool isFrozen() {
        const GcDbObjectId layerId = resolvedTraits().layerId;
        const auto* layer = Peek<GcDbLayerTableRecord>(layerId);
        return !options.withHiddenLayers &&
               ((layer && layer->isFrozen()) || std::ranges::find(frozenInView, layerId) != frozenInView.end());
    }

    bool isShown() {
        const auto* layer = Peek<GcDbLayerTableRecord>(resolvedTraits().layerId);
        return options.withHiddenLayers || !layer || !layer->isOff();
    }

    bool mayEnter(const GcDbEntity& entity) {
        nestedCount = level ? nestedCount + 1 : 0;
        return !(level && nestedCount > kMostNestedEntities) && !openEntities.contains(&entity);
    }

    // Ends the frames beyond the first `depth`, innermost first.
    void closeFrames(size_t depth) {
        while (frames.size() > depth) {
            transform = frames.back().outerTransform;
            frames.pop_back();
        }
    }

    // The frames beyond those there are now end with the scope: a walk has ended them already, unless an exception
    // cut it short.
    struct FramesBeyond {
        explicit FramesBeyond(State& owner, size_t first) : state(owner), depth(first) {}
        FramesBeyond(const FramesBeyond&) = delete;
        ~FramesBeyond() { state.closeFrames(depth); }

        State& state;
        size_t depth;
    };

    GcGePoint2dArray projected(const GcGePoint3dArray& points, bool repeatFirst = false) const {
        GcGePoint2dArray contour;
        contour.reserve(points.size() + 1);
        for (const GcGePoint3d& point : points) contour.push_back((transform * point).xy());
        if (repeatFirst && !contour.empty()) contour.push_back(GcGePoint2d(contour.front()));
        return contour;
    }

    void add(GcGiShape::Kind kind, Contours contours, bool dashed = false) {
        std::erase_if(contours, [](const GcGePoint2dArray& contour) { return contour.empty() || !IsFinite(contour); });
        if (contours.empty() || !isShown()) return;
        picture.shapes.push_back({kind, resolvedTraits().pen(dashed ? linetypeScale : 0), std::move(contours)});
    }

    void add(GcGiShape::Kind kind, GcGePoint2dArray contour, bool dashed = false) {
        Contours contours;
        contours.push_back(std::move(contour));
        add(kind, std::move(contours), dashed);
    }

    void addEndPoints(const GcGePoint3dArray& points) {
        if (!isShown()) return;
        for (const GcGePoint3d& point : points) picture.endPoints.push_back(transform * point);
    }

    // The window of the options with half a window more on every side, so that a picture serves a while as the view
    // is panned.
    std::optional<GcGeExtents> window() const {
        if (!options.window || options.pixelSize <= 0 || options.window->isEmpty()) return std::nullopt;
        const GcGeExtents& shown = *options.window;
        return shown.expandedBy(std::max(shown.width(), shown.height()) / 2);
    }

    // The box round the window in the coordinates now in use; none for a plane seen edge on.
    std::optional<GcGeExtents> windowHere(const GcGeExtents& window) const {
        const GcGeVector3d along = transform * GcGeVector3d::kXAxis;
        const GcGeVector3d up = transform * GcGeVector3d::kYAxis;
        const double det = along.x * up.y - along.y * up.x;
        if (!std::isfinite(det) || std::abs(det) < 1e-12 * along.length() * up.length()) return std::nullopt;
        const GcGePoint3d origin = transform * GcGePoint3d();
        GcGeExtents here;
        for (const double x : {window.minPoint().x, window.maxPoint().x}) {
            for (const double y : {window.minPoint().y, window.maxPoint().y}) {
                const double dx = x - origin.x;
                const double dy = y - origin.y;
                here.addPoint({(dx * up.y - dy * up.x) / det, (along.x * dy - along.y * dx) / det, 0});
            }
        }
        return here;
    }

    // The stretch of a text's baseline, in text coordinates, that may show in the window of the options. Nothing
    // without a window, or for a text seen edge on: all of it is drawn then.
    struct VisibleRange {
        double left, right;
        GcGeExtents window;      // what the range was taken for
        double capitalOnScreen;  // pixels
        double legibleBelow;     // the pixel size at which the letters would be large enough to read
    };
    std::optional<VisibleRange> visibleRange(const GcGiTextStyle& style) const {
        const auto window = this->window();
        const auto here = window ? windowHere(*window) : std::nullopt;
        if (!here) return std::nullopt;
        double left = here->minPoint().x;
        double right = here->maxPoint().x;
        // Tails, accents and rules stay within two text sizes of the baseline, above or below it when upside down.
        const double size = std::abs(style.textSize);
        if (here->maxPoint().y < -2 * size || here->minPoint().y > 2 * size)
            std::tie(left, right) = std::pair(0.0, -1.0);
        const GcGeVector3d up = transform * GcGeVector3d::kYAxis;
        const double capital = size * std::hypot(up.x, up.y);
        return VisibleRange{left, right, *window, capital / options.pixelSize, capital / kSmallestLegible};
    }

    GcGiPicture& picture;
    const GcDbDatabase* database;
    GcGiDrawOptions options;
    double linetypeScale = 1;
    GcGeMatrix3d transform;
    GcGiTraits traits;
    std::optional<GcGiTraits> resolved;
    const Level* level = nullptr;
    std::unordered_set<const GcDbEntity*> openEntities;  // those of the levels
    std::vector<Frame> frames;
    const Level* opening = nullptr;  // of the entity whose drawing open() has called
    size_t nestedCount = 0;
    bool inView = false;
    GcDbObjectIdArray frozenInView;
};

GcGiWorldDraw::GcGiWorldDraw(GcGiPicture& picture, const GcDbDatabase* database, const GcGiDrawOptions& options)
    : state_(new State{picture, database, options}) {
    if (!database) return;
    state_->traits = GcGiTraits::current(*database);
    if (const double scale = database->variable(L"LTSCALE").asReal(); scale > 0) state_->linetypeScale = scale;
}

GcGiWorldDraw::~GcGiWorldDraw() = default;

const GcGiDrawOptions& GcGiWorldDraw::options() const {
    return state_->options;
}

double GcGiWorldDraw::deviation() const {
    const double scale = state_->transform.scale();
    return scale > 0 ? state_->options.deviation / scale : 0;
}

void GcGiWorldDraw::setColor(int colorIndex) {
    setColor(GcCmColor(colorIndex));
}

void GcGiWorldDraw::setColor(const GcCmColor& color) {
    state_->changeTraits().color = color;
}

void GcGiWorldDraw::setLayer(GcDbObjectId layerId) {
    state_->changeTraits().layerId = layerId;
}

void GcGiWorldDraw::setLineWeight(int lineWeight) {
    state_->changeTraits().lineWeight = lineWeight;
}

void GcGiWorldDraw::line(const GcGePoint3d& from, const GcGePoint3d& to) {
    polyline({from, to});
}

void GcGiWorldDraw::polyline(const GcGePoint3dArray& points, bool closed) {
    state_->add(GcGiShape::kStroke, state_->projected(points, closed), true);
    state_->addEndPoints(points);
}

void GcGiWorldDraw::circle(const GcGePoint3d& center, double radius, const GcGeVector3d& normal) {
    curve(GcGeEllipArc3d::circular(center, normal, radius));
}

void GcGiWorldDraw::circularArc(const GcGePoint3d& start, const GcGePoint3d& middle, const GcGePoint3d& end) {
    const GcGeVector3d in = middle - start;
    const GcGeVector3d out = end - middle;
    GcGeChain3d arc(GcGePoint3dArray{start, end});
    if (!in.isZeroLength() && !out.isZeroLength() && !in.isParallelTo(out)) {
        // The two chords turn by half of the included angle, wherever the middle point lies.
        arc.normal = in.crossProduct(out).normal();
        arc.vertices.front().bulge = std::tan(in.angleTo(out) / 2);
    }
    curve(arc);
}

void GcGiWorldDraw::curve(const GcGeCurve3d& curve) {
    const GcGeChain3d chain = curve.toChain(deviation());
    const GcGePoint3dArray points = chain.flattened(deviation());
    state_->add(GcGiShape::kStroke, state_->projected(points, chain.closed), true);

    GcGePoint3dArray ends;
    if (dynamic_cast<const GcGeChain3d*>(&curve)) {
        for (const GcGeChain3d::Vertex& vertex : chain.vertices) ends.push_back(vertex.point);
    } else if (!chain.closed) {
        ends = {points.front(), points.back()};
    }
    state_->addEndPoints(ends);
}

void GcGiWorldDraw::xline(const GcGePoint3d& point, const GcGePoint3d& other) {
    GcGePoint2dArray contour = state_->projected({point, other});
    if (contour.front() != contour.back()) state_->add(GcGiShape::kXline, std::move(contour), true);
}

void GcGiWorldDraw::hatching(const std::vector<GcGeSegment2d>& strokes) {
    Contours contours;
    for (const GcGeSegment2d& stroke : strokes) {
        contours.push_back(state_->projected({GcGePoint3d(stroke.start), GcGePoint3d(stroke.end)}));
        if (stroke.start == stroke.end) contours.back().pop_back();
    }
    state_->add(GcGiShape::kStroke, std::move(contours));
}

void GcGiWorldDraw::point(const GcGePoint3d& position) {
    polyline(GcGePoint3dArray{position});
}

void GcGiWorldDraw::filledPolygon(const GcGePoint3dArray& corners) {
    state_->add(GcGiShape::kFill, state_->projected(corners));
    state_->addEndPoints(corners);
}

void GcGiWorldDraw::filledLoops(const std::vector<GcGePoint3dArray>& loops) {
    Contours contours;
    for (const GcGePoint3dArray& loop : loops) contours.push_back(state_->projected(loop));
    state_->add(GcGiShape::kFill, std::move(contours));
}

void GcGiWorldDraw::mask(const GcGePoint3dArray& corners) {
    state_->add(GcGiShape::kMask, state_->projected(corners));
}

std::optional<GcGeExtents> GcGiWorldDraw::shownArea() const {
    const auto window = state_->window();
    return window && !state_->options.forPicking ? state_->windowHere(*window) : std::nullopt;
}

void GcGiWorldDraw::leftOutUnseen() {
    if (const auto window = state_->window()) state_->picture.laidOutWindow = window;
}

void GcGiWorldDraw::text(const GcGePoint3d& position, const GcGeVector3d& normal, const GcGeVector3d& direction,
                         std::wstring_view text, const GcGiTextStyle& style, bool raw) {
    const GcGeVector3d xAxis = direction.normal();
    const GcGeVector3d zAxis = normal.normal();
    const Transformed placed(*this, {position, xAxis, zAxis.crossProduct(xAxis), zAxis});
    if (state_->options.forPicking) {
        const GcGeExtents box = style.box(text, raw);
        const GcGePoint3d& low = box.minPoint();
        const GcGePoint3d& high = box.maxPoint();
        if (!box.isEmpty()) filledLoops({{{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}}});
        return;
    }
    TextOutline outline;
    const auto range = state_->visibleRange(style);
    if (!range) {
        outline = style.outline(text, raw);
    } else if (range->capitalOnScreen < kSmallestLegible) {
        // Letters less than a pixel or two high cannot be read: the line is a bar of its length and height.
        state_->picture.barsBelow = std::max(state_->picture.barsBelow, range->legibleBelow);
        const GcGeExtents box = style.box(text, raw);
        if (box.isEmpty()) return;
        const GcGePoint3d& low = box.minPoint();
        const GcGePoint3d& high = box.maxPoint();
        state_->add(GcGiShape::kText,
                    state_->projected({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}}));
        return;
    } else {
        outline = style.outline(text, raw, range->left, range->right);
        if (outline.isPartial) state_->picture.laidOutWindow = range->window;
    }
    for (Contours& glyph : outline.glyphs) {
        for (GcGePoint2dArray& contour : glyph)
            for (GcGePoint2d& point : contour) point = (state_->transform * GcGePoint3d(point)).xy();
        state_->add(GcGiShape::kText, std::move(glyph));
    }
    for (const TextOutline::Rule& rule : outline.rules)
        state_->add(GcGiShape::kStroke, state_->projected({GcGePoint3d(rule.from), GcGePoint3d(rule.to)}));
}

void GcGiWorldDraw::draw(const GcDbEntity& entity) {
    const State::FramesBeyond frames(*state_, state_->frames.size());
    open(entity);
    walk(frames.depth);
}

void GcGiWorldDraw::blockContents(GcDbObjectIdArray ids, std::vector<GcGeMatrix3d> transforms,
                                  std::vector<const GcDbEntity*> after) {
    State& state = *state_;
    // Called by the entity that open() is drawing, the contents wait for open() to return, and the walk that called
    // it goes on with them; from elsewhere, they are drawn now.
    const bool isAwaited = state.opening && state.opening == state.level;
    state.opening = nullptr;
    state.frames.push_back({.outerTransform = state.transform,
                            .ids = std::move(ids),
                            .transforms = std::move(transforms),
                            .after = std::move(after)});
    if (isAwaited) return;
    const State::FramesBeyond frames(state, state.frames.size() - 1);
    walk(frames.depth);
}

// Draws the entity itself. Block contents it shows are left in a new frame, which then holds the entity open.
void GcGiWorldDraw::open(const GcDbEntity& entity) {
    State& state = *state_;
    if (!entity.isVisible() || !state.mayEnter(entity)) return;
    auto level = std::make_unique<State::Level>(state, entity);
    if (state.isFrozen()) return;
    const size_t depth = state.frames.size();
    state.opening = level.get();
    entity.subWorldDraw(*this);
    state.opening = nullptr;
    if (state.frames.size() > depth) state.frames.back().reference = std::move(level);
}

// Draws what the frames beyond the first `depth` hold, and the contents of the references among it, in turn.
void GcGiWorldDraw::walk(size_t depth) {
    State& state = *state_;
    while (state.frames.size() > depth) {
        if (const GcDbEntity* entity = state.frames.back().next(state.transform)) {
            open(*entity);
        } else {
            state.closeFrames(state.frames.size() - 1);
        }
    }
}

void GcGiWorldDraw::view(GcDbObjectId blockId, const GcGeMatrix3d& transform, const GcGeExtents& frame,
                         const std::vector<GcDbObjectId>& frozenLayers) {
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    if (!block || state_->inView || state_->options.forPicking) return;

    GcGiPicture seen;
    GcGiWorldDraw inner(seen, state_->database, state_->options);
    inner.state_->transform = state_->transform * transform;
    inner.state_->inView = true;
    inner.state_->frozenInView = frozenLayers;
    for (const GcDbObjectId id : DrawOrder(*block))
        if (const auto* entity = Peek<GcDbEntity>(id)) inner.draw(*entity);

    const GcGeExtents window = frame.transformedBy(state_->transform);
    for (const GcGiShape& shape : seen.shapes)
        if (GcGiShape inside = ClipShape(shape, window); !inside.contours.empty())
            state_->picture.shapes.push_back(std::move(inside));
    for (const GcGePoint3d& point : seen.endPoints)
        if (window.contains(point)) state_->picture.endPoints.push_back({point.x, point.y});
}

GcGiWorldDraw::Transformed::Transformed(GcGiWorldDraw& draw, const GcGeMatrix3d& transform)
    : draw_(draw), outer_(draw.state_->transform) {
    draw_.state_->transform = outer_ * transform;
}

GcGiWorldDraw::Transformed::~Transformed() {
    draw_.state_->transform = outer_;
}
