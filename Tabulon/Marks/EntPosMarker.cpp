/*
 * Places a mark's block on its own, with no leader or shelf. The drag moves a single point, and
 * DrawContent either previews the two texts around it or, without a draw target, inserts the block
 * there and writes its XData.
 */
#include "Tabulon/Marks/EntPosMarker.h"

#include "Tabulon/Marks/PosBlock.h"

namespace tabulon {

GcEdJig::DragStatus qnEntPosMarker::Drag() {
    CalcShelfLength();
    const PointRequest request{.prompt = L"\n[P -редактировать]Укажите точку вставки маркера: "};
    return DragPoint(request, [this](const GcGePoint3d& point) {
        SetSecondPoint(point);
        return true;
    });
}

void qnEntPosMarker::DrawContent(GcGiWorldDraw* draw) {
    CalcShelfLength();
    UseTextPen(draw);
    if (draw) {
        // The lower text is previewed a text height below the shelf, whatever its own height: close enough for
        // placing it.
        const GcGePoint3d& at = secondPointUcs;
        const double up = settings.offsetUp * scale;
        const double down = -(settings.offsetDown + settings.textHeight) * scale;
        // AddBlock moves the texts aside by the horizontal offset, so the preview adds it too.
        DrawPosTexts(draw, at + GcGeVector3d(-upperTextWidth / 2 + HorizontalOffset(), up),
                     at + GcGeVector3d(-lowerTextWidth / 2 + HorizontalOffset(), down));
        return;
    }
    CPosition_q block(composite);
    block.drawEntity.layer = settings.layer;
    block.drawEntity.color = settings.textColor;
    block.drawEntity.lineWeight = settings.textLineWeight;
    // The direction is fixed at 1, so a marker's block is not mirrored.
    blockId = block.AddBlock(settings, ownerId ? secondPointUcs : secondPoint, 1, ownerId, scale).id;
    resultId = blockId;
    WritePosXData(blockId, settings);
}

}  // namespace tabulon
