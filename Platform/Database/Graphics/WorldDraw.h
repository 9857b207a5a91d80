// What an entity or a jig draws itself on. Primitives take the current traits and transform, and are flattened into a
// picture of plain strokes and fills (Picture.h), which serves the screen, picking and image files alike.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Geometry/Extents.h"
#include "Platform/Geometry/Matrix.h"
#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"

class GcCmColor;
class GcDbDatabase;
class GcDbEntity;
class GcGeCurve3d;
class GcGiPicture;
struct GcGeSegment2d;
struct GcGiTextStyle;

struct GcGiDrawOptions {
    // How far, in world units, a chord may stray from its arc; 0 for a fineness that suits an arc filling the screen.
    double deviation = 0;
    // What a screen or an image shows of the world, and how long one of its pixels is there. With them a text lays out
    // only the letters that may be seen, and a text too small to read is a bar: its cost then follows what is seen,
    // not the length of the text.
    std::optional<GcGeExtents> window;
    double pixelSize = 0;
    // For picking and measuring: texts are filled boxes, and viewports show nothing but their frame.
    bool forPicking = false;
    // For measuring: what lies on layers that are off or frozen is drawn too.
    bool withHiddenLayers = false;
};

class GcGiWorldDraw {
public:
    // Adds to `picture`. Layers, linetypes and the first traits (the current ones) are those of `database`, which may
    // be null.
    GcGiWorldDraw(GcGiPicture& picture, const GcDbDatabase* database, const GcGiDrawOptions& options = {});
    ~GcGiWorldDraw();

    const GcGiDrawOptions& options() const;
    // The deviation in the coordinates now in use.
    double deviation() const;

    // Traits. They start as those of the entity being drawn, and stay until it is done.
    void setColor(int colorIndex);
    void setColor(const GcCmColor& color);
    void setLayer(GcDbObjectId layerId);
    // Hundredths of a millimetre, or one of the by-layer, by-block and default values.
    void setLineWeight(int lineWeight);

    // Lines.
    void line(const GcGePoint3d& from, const GcGePoint3d& to);
    void polyline(const GcGePoint3dArray& points, bool closed = false);
    void circle(const GcGePoint3d& center, double radius, const GcGeVector3d& normal = GcGeVector3d::kZAxis);
    // The arc from `start` over `middle` to `end`; a straight line when there is no such arc.
    void circularArc(const GcGePoint3d& start, const GcGePoint3d& middle, const GcGePoint3d& end);
    // A chain with bulges, an elliptic or circular arc, or a spline.
    void curve(const GcGeCurve3d& curve);
    // The line without ends through two points.
    void xline(const GcGePoint3d& point, const GcGePoint3d& other);
    // The straight strokes of a pattern: they take no linetype and offer no points to snap to.
    void hatching(const std::vector<GcGeSegment2d>& strokes);
    // A dot of the pen's size.
    void point(const GcGePoint3d& position);

    // Areas. Their outlines close by themselves.
    void filledPolygon(const GcGePoint3dArray& corners);
    // Fills what lies within an odd number of the loops.
    void filledLoops(const std::vector<GcGePoint3dArray>& loops);
    // Hides what was drawn before with the colour of the background.
    void mask(const GcGePoint3dArray& corners);

    // What may be seen, in the coordinates now in use, of the window of the options, with half a window more on every
    // side so that a picture serves a while as the view is panned. Nothing without a window, for picking, or for a
    // plane seen edge on: everything is drawn then.
    std::optional<GcGeExtents> shownArea() const;
    // Says that what lies beyond shownArea() was left out: the picture then serves only views within it.
    void leftOutUnseen();

    // One line of text; `position` is the left end of its baseline, which runs along `direction`.
    void text(const GcGePoint3d& position, const GcGeVector3d& normal, const GcGeVector3d& direction,
              std::wstring_view text, const GcGiTextStyle& style, bool raw = false);

    // Draws an entity, stored or not, with its own traits, unless it is invisible or on a frozen layer. Called from
    // another entity's drawing, it makes that one the "block" that by-block traits and layer "0" follow. An entity
    // that contains itself is drawn once.
    void draw(const GcDbEntity& entity);
    // What a block reference shows: the entities under each of the transforms in turn, then those of `after` as they
    // are, all as drawn by draw(). Blocks may nest as deeply as a drawing has them, deeper than the call stack could
    // follow, so the entity being drawn must make this its last call: the contents are drawn once it has returned.
    void blockContents(GcDbObjectIdArray ids, std::vector<GcGeMatrix3d> transforms,
                       std::vector<const GcDbEntity*> after);

    // Until the end of the scope, what is drawn goes through `transform` first.
    class [[nodiscard]] Transformed {
    public:
        Transformed(GcGiWorldDraw& draw, const GcGeMatrix3d& transform);
        Transformed(const Transformed&) = delete;
        ~Transformed();

    private:
        GcGiWorldDraw& draw_;
        GcGeMatrix3d outer_;
    };

    // Draws the entities of a block record as a viewport shows them: moved by `transform`, cut to `frame` and without
    // the layers in `frozenLayers`.
    void view(GcDbObjectId blockId, const GcGeMatrix3d& transform, const GcGeExtents& frame,
              const std::vector<GcDbObjectId>& frozenLayers);

private:
    struct State;

    void open(const GcDbEntity& entity);
    void walk(size_t depth);

    std::unique_ptr<State> state_;
};
