/*
 * Lets the user place a point, an angle or a path while a preview follows the cursor. A jig
 * samples the input and offers a ghost entity for display; drawing the ghost calls the preview
 * with the latest sample. Callers and point previews work in UCS coordinates, while the jigs
 * acquire in WCS, so points are converted on the way in and out. A path is a series of point drags
 * over one growing list.
 */
#include "Platform/Editor/Commands/Drag.h"

#include "Platform/Database/Entity.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Editor/Jig.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"

namespace commands {
namespace {

struct GhostData {
    Preview preview;
    GcGePoint3d cursor;
};

// What follows the cursor; it never enters a database.
class Ghost : public GcDbClass<Ghost, GcDbEntity, GhostData> {
public:
    std::wstring_view dxfName() const override { return {}; }
    ErrorStatus transformBy(const GcGeMatrix3d&) override { return eNotApplicable; }

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override { data().preview(draw, data().cursor); }
};

class PointJig : public GcEdJig {
public:
    // Without a base worldBase_ stays empty, and the point is acquired without one.
    PointJig(const std::optional<GcGePoint3d>& base, Preview preview) {
        if (base) worldBase_ = gcedTrans(*base, kUcs, kWcs);
        ghost_.edit().preview = std::move(preview);
    }

    const GcGePoint3d& point() const { return ghost_.data().cursor; }

    DragStatus sampler() override {
        const auto [status, point] = acquirePoint(worldBase_);
        // Stored whatever the status is; DragPoint reads it only after a normal end.
        ghost_.edit().cursor = gcedTrans(point, kWcs, kUcs);
        return status;
    }

    GcDbEntity* entity() override { return &ghost_; }

private:
    std::optional<GcGePoint3d> worldBase_;
    Ghost ghost_;
};

class AngleJig : public GcEdJig {
public:
    AngleJig(const GcGePoint3d& base, std::function<void(GcGiWorldDraw&, double)> preview)
        : worldBase_(gcedTrans(base, kUcs, kWcs)) {
        // The function refers to this jig through its pointer, so the jig must stay where it was
        // constructed for as long as the ghost may be drawn.
        ghost_.edit().preview = [this, preview = std::move(preview)](GcGiWorldDraw& draw, const GcGePoint3d&) {
            preview(draw, angle_);
        };
    }

    double angle() const { return angle_; }

    DragStatus sampler() override {
        const auto [status, angle] = acquireAngle(worldBase_);
        // An unchanged angle needs no new drawing, except the first time: a first sample of 0
        // equals the initial angle_, and without drawn_ the preview would not appear.
        if (status == kNormal && angle == angle_ && drawn_) return kNoChange;
        angle_ = angle;
        drawn_ = true;
        return status;
    }

    GcDbEntity* entity() override { return &ghost_; }

private:
    GcGePoint3d worldBase_;
    double angle_ = 0;
    bool drawn_ = false;
    Ghost ghost_;
};

}  // namespace

// Builds a temporary entity anew at each drawing and lets it go afterwards. The builder may return
// null where the cursor gives nothing to show.
Preview PreviewEntity(std::function<std::unique_ptr<GcDbEntity>(const GcGePoint3d& cursor)> build) {
    return [build = std::move(build)](GcGiWorldDraw& draw, const GcGePoint3d& cursor) {
        const auto entity = build(cursor);
        if (!entity) return;
        entity->setDatabaseDefaults(*entity->databaseOrWorking());
        // The entity is in UCS coordinates. The transformation is tied to the life of this object,
        // so it must be a named variable that stands before the drawing call.
        const GcGiWorldDraw::Transformed toWorld(draw, gcedGetCurrentUCS());
        draw.draw(*entity);
    };
}

Answer<GcGePoint3d> DragPoint(std::wstring_view prompt, const std::optional<GcGePoint3d>& base, Preview preview,
                              const PromptOptions& options, GcEdJig::CursorType cursor) {
    PointJig jig(base, std::move(preview));
    jig.setSpecialCursorType(cursor);
    jig.setDispPrompt(prompt);
    jig.setKeywordList(options.keywords);
    jig.setUserInputControls(GcEdJig::kAccept3dCoordinates | (options.allowEnter ? GcEdJig::kNullResponseAccepted : 0));

    const GcEdJig::DragStatus status = jig.drag();
    if (status == GcEdJig::kNormal) return {RTNORM, jig.point()};
    // Keywords are numbered from kKW1 upwards. With the normal end dealt with, what lies below is
    // Enter or a cancelled drag.
    if (status < GcEdJig::kKW1) return {status == GcEdJig::kNull ? RTNONE : RTCAN};
    // The status gives the place of the keyword in the list after the underscore: for
    // "Выравнивание _Justify", kKW1 has index 0 and yields "Justify".
    return {RTKWORD, {}, Tokenize(After(options.keywords, L"_"), L" ").at(status - GcEdJig::kKW1)};
}

Answer<double> DragAngle(std::wstring_view prompt, const GcGePoint3d& base,
                         std::function<void(GcGiWorldDraw& draw, double angle)> preview) {
    AngleJig jig(base, std::move(preview));
    jig.setSpecialCursorType(GcEdJig::kRubberBand);  // the line from the base shows the angle
    jig.setDispPrompt(prompt);
    jig.setUserInputControls(GcEdJig::kAccept3dCoordinates | GcEdJig::kNullResponseAccepted);
    const GcEdJig::DragStatus status = jig.drag();
    if (status == GcEdJig::kNormal) return {RTNORM, jig.angle()};
    return {status == GcEdJig::kNull ? RTNONE : RTCAN};
}

std::optional<GcGePoint3dArray> DragPath(
    const GcGePoint3d& start, std::wstring_view prompt,
    const std::function<std::unique_ptr<GcDbEntity>(const GcGePoint3dArray&)>& build) {
    GcGePoint3dArray points{start};
    // Holds points by reference, so the preview shows each vertex as soon as it is added. The
    // cursor goes into a copy and does not become a vertex until it is picked.
    const Preview preview = PreviewEntity([&](const GcGePoint3d& cursor) {
        GcGePoint3dArray extended = points;
        extended.push_back(cursor);
        return build(extended);
    });
    for (;;) {
        const auto next = DragPoint(prompt, points.back(), preview);
        // Enter ends the path and returns at least the start point; any other end without a point
        // discards it all.
        if (!next) return next.status == RTNONE ? std::optional(points) : std::nullopt;
        // Picking the last point again adds nothing, which keeps segments of zero length out of
        // the path.
        if (*next != points.back()) points.push_back(*next);
    }
}

}  // namespace commands
