#include "Options/BreakLine/EntBrline.h"

namespace options {

bool qnEntBrline::DragLoop() {
    dialog_.LoadSettings();
    for (DragStatus status = Drag(); status != kNormal; status = Drag()) {
        if (status == kCancel || (status == kKW1 && !ShowSettingsDialog())) return false;
    }
    Commit();
    return true;
}

GcEdJig::DragStatus qnEntBrline::Drag() {
    if (const DragStatus status = qnEnt3Point::Drag(); status != kNormal) return status;
    UpdateScale();
    if (!Line().HasRoomForZigzag()) return kNormal;

    const PointRequest request{
        .prompt = L"\n[P -Редактировать свойства]Укажите точку, где будет установлен символ обрыва <середина>: ",
        .allowEnter = true};
    const DragStatus status = DragPoint(request, [this](const GcGePoint3d& point) {
        zigzag_ = ToUcs(point);
        return true;
    });
    if (status != kNull) return status;
    zigzag_.reset();
    return kNormal;
}

void qnEntBrline::DrawContent(GcGiWorldDraw* draw) {
    if (stage == kFirstPointStage) return;
    UseLineProperties(draw);
    const BreakLine line = Line();
    if (line.HasRoomForZigzag()) {
        Draw2dPolyline(draw, line.Vertices(zigzag_.value_or(Midpoint(line.start, line.end))));
    } else {
        DrawLine(draw, line.start, line.end);
    }
}

void brline_qn() {
    qnEntBrline().DragLoop();
}

}  // namespace options
