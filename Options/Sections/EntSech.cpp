/*
 * Collects the path of the section and the side it is seen from, and draws the mark from them.
 * Drag runs DragPath and then DragSide; DrawContent combines path_ with the current position, both
 * for the preview and, with a null draw context, for the final entities. The shapes come from the
 * section geometry functions, and sech_qn goes on to the section's name when the dialog asks for
 * it.
 */
#include "Options/Sections/EntSech.h"

#include <utility>

#include "Options/Sections/SectionName.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {

// Any other status than kNormal from the path goes straight to the caller. In the second step only
// a cancel counts, so Enter accepts the side shown last.
GcEdJig::DragStatus qnEntSech::Drag() {
    if (const DragStatus status = DragPath(); status != kNormal) return status;
    return DragSide() == kCancel ? kCancel : kNormal;
}

GcEdJig::DragStatus qnEntSech::DragPath() {
    // Points of an earlier run must not remain; while the path is empty, DrawContent draws
    // nothing.
    path_.clear();
    DragStatus status = DragPosition({.prompt = L"\nУкажите первую точку сечения: ", .keywords = L""});
    if (status != kNormal) return status;

    path_.push_back(positionUcs);
    status =
        DragPosition({.prompt = L"\n[P -Редактировать свойства]Укажите следующую точку сечения: ", .base = position});
    if (status != kNormal) return status;

    // Enter is offered only from the third prompt on, so the path has at least two points by then.
    while (status == kNormal) {
        path_.push_back(positionUcs);
        status = DragPosition({.prompt = L"\nУкажите следующую точку сечения <Конец>: ",
                               .keywords = L"",
                               .allowEnter = true,
                               .base = position});
    }
    // The position has followed the cursor during the unfinished prompt and is put back on the
    // last accepted point. After A, B, C and Enter, the position is C and path_ holds A and B.
    SetPosition(ToWorld(path_.back()));
    path_.pop_back();
    return status == kCancel ? kCancel : kNormal;
}

GcEdJig::DragStatus qnEntSech::DragSide() {
    const PointRequest request{
        .prompt = L"\nУкажите направление взгляда: ", .keywords = L"", .allowEnter = true, .base = position};
    return DragPoint(request, [this](const GcGePoint3d& point) {
        // For a last segment from (0,0) to (10,0) and a cursor at (10,5) the z is 10 * 5 = 50, so
        // the cursor is on the left. A cursor exactly on the line counts as right. The callback
        // reports whether the side has changed.
        const bool onLeft = (positionUcs - path_.back()).crossProduct(ToUcs(point) - positionUcs).z > 0;
        return std::exchange(seenFromLeft_, onLeft) != onLeft;
    });
}

void qnEntSech::DrawContent(GcGiWorldDraw* draw) {
    if (path_.empty()) return;
    GcGePoint3dArray points = path_;
    // A last segment too short for the leg of its bend is left out.
    if (path_.size() == 1 || positionUcs.distanceTo(path_.back()) >= dialog_.sizes.bendLeg * scale)
        points.push_back(positionUcs);

    // There are at least two points here: a path of one point always gets the position added.
    const size_t last = points.size() - 1;
    DrawEnd(draw, SectionEnd::At(points[0], points[1], seenFromLeft_));
    for (size_t i = 1; i < last; ++i) DrawBend(draw, points[i - 1], points[i], points[i + 1]);
    // The flag is reversed because each end looks outwards along the path, in opposite directions.
    // On a path running east and seen from the left, the first end looks west with its arrow on
    // the right, the last looks east with it on the left, and both arrows lie to the north.
    DrawEnd(draw, SectionEnd::At(points[last], points[last - 1], !seenFromLeft_));
}

void qnEntSech::DrawEnd(GcGiWorldDraw* draw, const SectionEnd& end) {
    WidePolyline shape = SectionEndShape(end, dialog_.sizes, scale);
    if (draw) {
        shape.startWidths[1] = -1;  // the way back to the arrow is not previewed
    } else {
        const SectionNumberPlace place = PlaceSectionNumber(end, dialog_.sizes, dialog_.textGap, scale);
        TextProperties properties = DialogTextProperties(place.horizontalMode, place.verticalMode);
        if (dialog_.rotateNumber) properties.rotation = CDrawEntity::RadToDeg(place.angle);
        UseTextProperties(draw);
        // Each end overwrites resultId; the last end is drawn last, so its number is the one that
        // remains.
        resultId = DrawText(draw, dialog_.text, place.position, properties);
    }
    UseLineProperties(draw);
    DrawPolyline(draw, shape.points, shape.startWidths, shape.endWidths);
}

// Sets no properties itself and relies on the line properties left by DrawEnd, so the first end
// has to be drawn before the bends.
void qnEntSech::DrawBend(GcGiWorldDraw* draw, const GcGePoint3d& previous, const GcGePoint3d& bend,
                         const GcGePoint3d& next) {
    const WidePolyline shape = SectionBendShape(previous, bend, next, dialog_.sizes, scale);
    DrawPolyline(draw, shape.points, shape.startWidths, shape.endWidths);
}

void sech_qn() {
    qnEntSech mark;
    if (mark.DragLoop() && mark.WantsName() && mark.resultId) PlaceSectionName(mark.resultId);
}

}  // namespace options
