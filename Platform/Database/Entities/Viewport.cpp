/*
 * Maps a part of model space onto a frame on a sheet, and keeps frame and view consistent when
 * either changes. The ratio of the frame's height to the view height is the drawing's scale, which
 * modelToPaper applies. The constructor picks a view height that fits, transformBy keeps the ratio
 * by scaling both, and moveGripPoint keeps it while resizing the window.
 */
#include "Platform/Database/Entities/Viewport.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Database/Graphics/WorldDraw.h"

void ViewportData::visitIds(const IdVisitor& visit) {
    for (GcDbObjectId& id : frozenLayerIds) visit(id, IdRole::kNeeded);
}

GcDbViewport::GcDbViewport(const GcGeExtents& frame, const GcGeExtents& shown)
    : GcDbClass({.centerPoint = frame.center(),
                 .width = frame.width(),
                 .height = frame.height(),
                 .viewCenter = shown.center().xy()}) {
    // The view height at which the shown width just fills the frame. For a frame of 200 by 100 and
    // a shown part of 300 by 100 it is 150, which exceeds the shown height and so is used.
    const double toFitWidth = frame.width() > 0 ? shown.width() * frame.height() / frame.width() : 0;
    const double viewHeight = std::max(shown.height(), toFitWidth);
    // Without a size to show, the scale is 1:1.
    edit().viewHeight = viewHeight > 0 ? viewHeight : frame.height();
}

std::wstring_view GcDbViewport::dxfName() const {
    return L"VIEWPORT";
}

GcGeExtents GcDbViewport::frame() const {
    const GcGeVector3d half(data().width / 2, data().height / 2);
    return {data().centerPoint - half, data().centerPoint + half};
}

void GcDbViewport::setUcsFollowMode(bool on) {
    edit().flags = (data().flags & ~ViewportData::kUcsFollow) | (on ? ViewportData::kUcsFollow : 0);
}

GcGeMatrix3d GcDbViewport::modelToPaper() const {
    const ViewportData& view = data();
    // Read from the last factor to the first: the target goes to the origin, the view plane is
    // laid flat and twisted, the view centre goes to the origin, and the result is scaled and
    // moved to the frame's centre. A view height that is not positive counts as scale 1.
    return GcGeMatrix3d::translation(view.centerPoint.asVector()) *
           GcGeMatrix3d::scaling(view.viewHeight > 0 ? view.height / view.viewHeight : 1) *
           GcGeMatrix3d::translation(-GcGeVector3d(view.viewCenter.asVector())) *
           GcGeMatrix3d::rotation(view.twistAngle) * GcGeMatrix3d::worldToPlane(view.viewDirection) *
           GcGeMatrix3d::translation(-view.viewTarget.asVector());
}

std::optional<GcGeExtents> GcDbViewport::geomExtents() const {
    return data().number == ViewportData::kSheetNumber ? std::nullopt : std::optional(frame());
}

ErrorStatus GcDbViewport::transformBy(const GcGeMatrix3d& matrix) {
    // Width and height share one scale, so a matrix that would distort the frame is refused before
    // editing.
    if (!matrix.isUniScaledOrtho()) return eCannotScaleNonUniformly;
    ViewportData& view = edit();
    view.centerPoint = matrix * view.centerPoint;
    // The view grows with the frame, so the drawing in it keeps its scale.
    for (double* size : {&view.width, &view.height, &view.viewHeight}) *size *= matrix.scale();
    return eOk;
}

GcGePoint3dArray GcDbViewport::gripPoints() const {
    const GcGeExtents box = frame();
    const GcGePoint3d& low = box.minPoint();
    const GcGePoint3d& high = box.maxPoint();
    return {low, {high.x, low.y, low.z}, high, {low.x, high.y, low.z}};
}

// The drawing stays where it is on the sheet; only the window on it changes.
void GcDbViewport::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    const GcGePoint3dArray corners = gripPoints();
    // The corner diagonally opposite stays fixed: dragging corner 3 keeps corner 1.
    const GcGeExtents box(corners.at(index) + offset, corners[(index + 2) % corners.size()]);
    // A frame dragged nearly flat is ignored, and a height of zero would break the division below.
    if (box.width() <= kGeTolerance || box.height() <= kGeTolerance || !(data().height > 0)) return;
    ViewportData& view = edit();
    // Must be read before the sizes change.
    const double modelPerPaper = view.viewHeight / view.height;
    // Uses the old centre, so it precedes the assignment below. At 1.5 model units per sheet unit,
    // moving the centre by 10 moves the view by 15.
    view.viewCenter += (box.center() - view.centerPoint).xy() * modelPerPaper;
    view.viewHeight = box.height() * modelPerPaper;
    view.centerPoint = box.center();
    view.width = box.width();
    view.height = box.height();
}

void GcDbViewport::subWorldDraw(GcGiWorldDraw& draw) const {
    if (data().number == ViewportData::kSheetNumber) return;
    if (isOn() && database()) draw.view(database()->modelSpaceId(), modelToPaper(), frame(), data().frozenLayerIds);
    // The frame is drawn even when the viewport is off.
    draw.polyline(gripPoints(), true);
}
