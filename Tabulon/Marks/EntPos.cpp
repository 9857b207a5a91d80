/*
 * Draws a position mark in two ways from the same points: as preview graphics when a draw target
 * is given, and as database entities when it is null. DrawContent measures the texts and then
 * either sketches leader, shelf and texts or hands over to CreatePosition, which inserts the block
 * first because the width of its texts fixes the shelf. DrawLeaderBranches adds the lines to
 * further elements. Sizes in the settings are multiplied by `scale`, which must therefore be set
 * before either path runs.
 */
#include "Tabulon/Marks/EntPos.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Geometry/Intersection.h"
#include "Tabulon/Marks/PosBlock.h"

namespace tabulon {

qnEntPos::qnEntPos() {
    direction = 1;
    // The suspension is held in a member, so it ends with the object at the latest.
    SuspendReactor(true);
}

void qnEntPos::SuspendReactor(bool suspend) {
    if (!suspend)
        suspension_.reset();
    else if (gPosEntityReactor && !suspension_)
        suspension_.emplace(*gPosEntityReactor);
}

// A text height of 3.5 at scale 100 becomes 350 drawing units; the lower text differs in its
// height only.
TextProperties qnEntPos::UpperTextProperties() const {
    return {.height = settings.textHeight * scale,
            .styleId = settings.textStyleId,
            .oblique = settings.oblique,
            .widthFactor = settings.widthFactor};
}

TextProperties qnEntPos::LowerTextProperties() const {
    TextProperties properties = UpperTextProperties();
    properties.height = settings.lowerTextHeight * scale;
    return properties;
}

void qnEntPos::UseLinePen(GcGiWorldDraw* draw) {
    SetDrawProperties(draw, settings.layer, settings.lineColor, settings.lineWeight);
}

void qnEntPos::UseTextPen(GcGiWorldDraw* draw) {
    SetDrawProperties(draw, settings.layer, settings.textColor, settings.textLineWeight);
}

// The texts are copied at every call, so a change of the settings during the drag is measured the
// next time the mark is drawn.
void qnEntPos::CalcShelfLength() {
    upperText = settings.upperText;
    lowerText = settings.lowerText;
    MeasureTexts(UpperTextProperties(), LowerTextProperties());
}

void qnEntPos::DrawContent(GcGiWorldDraw* draw) {
    // The shelf has no place yet at this stage, so there is nothing to preview or commit.
    if (stage == kFirstPointStage) return;
    CalcShelfLength();
    if (!draw) {
        CreatePosition();
        return;
    }
    UseLinePen(draw);
    direction = CalcDirection();
    const double shelf = shelfLength + HorizontalOffset();
    GcGePoint3d start = secondPointUcs;
    // The second point is then the middle of the shelf. With a shelf of 40 and the point at x =
    // 100, direction 1 runs it from 80 to 120, and direction -1 from 120 to 80.
    if (leaderToFirstPoint) start.x -= direction * shelf / 2;
    const GcGePoint3d end = start + GcGeVector3d(direction * shelf, 0);
    Draw2dPolyline(draw, {positionUcs, start, end});

    // Each text is centred over the part of the shelf away from the leader.
    const GcGePoint3d from = direction > 0 ? start + GcGeVector3d(HorizontalOffset(), 0) : end;
    const double up = settings.offsetUp * scale;
    // DrawPosTexts takes baselines, so the lower text drops by its own height as well: offset 1
    // and height 2.5 at scale 100 give -350.
    const double down = -(settings.offsetDown + settings.lowerTextHeight) * scale;
    UseTextPen(draw);
    DrawPosTexts(draw, from + GcGeVector3d((shelfLength - upperTextWidth) / 2, up),
                 from + GcGeVector3d((shelfLength - lowerTextWidth) / 2, down));
}

void qnEntPos::DrawPosTexts(GcGiWorldDraw* draw, const GcGePoint3d& upper, const GcGePoint3d& lower) {
    if (!settings.upperText.empty()) DrawText(draw, settings.upperText, upper, UpperTextProperties());
    if (!settings.lowerText.empty()) DrawText(draw, settings.lowerText, lower, LowerTextProperties());
}

bool qnEntPos::CreatePosition() {
    // Worked out again: a typed point, or a mark rebuilt after a grip edit, has had no preview.
    direction = CalcDirection();
    // In an owner the UCS points serve directly as the owner's coordinates; in the current space
    // the block is given the world point.
    const bool inOwner = !ownerId.isNull();

    CPosition_q block(composite);
    block.drawEntity.layer = settings.layer;
    block.drawEntity.color = settings.textColor;
    block.drawEntity.lineWeight = settings.textLineWeight;
    const PlacedPosBlock placed =
        block.AddBlock(settings, inOwner ? secondPointUcs : secondPoint, direction, ownerId, scale);
    blockId = placed.id;

    // Half the shelf, from the width measured on the inserted texts and not from the preview.
    // Width 30, a scaled offset of 2 and direction -1 give -16, a shelf of 32 to the left.
    const GcGeVector3d half(direction * (placed.textWidth + HorizontalOffset()) / 2, 0);
    GcGePoint3d knee = secondPointUcs;
    if (leaderToFirstPoint) {
        // The block must end up at the middle of the shelf. Here it already stands there and the
        // knee steps back by half; in the other case the knee stays at the second point and the
        // block moves forward instead.
        knee -= half;
    } else if (auto mark = Open<GcDbBlockReference>(blockId, kForWrite)) {
        mark->transformBy(GcGeMatrix3d::translation(inOwner ? half : gcedTrans(half, kUcs, kWcs)));
    }
    GcGePoint3dArray points{positionUcs, knee, knee + half * 2};

    UseLinePen(nullptr);
    drawEntity.ownerId = ownerId;
    // With parallel branches or ticks the main leader is a plain polyline, whatever the settings
    // say.
    const bool asHostLeader = settings.hostLeader && kind != kParallelBranch && kind != kTick;
    // A host leader takes the drawing's current dimension style.
    leaderId = asHostLeader ? drawEntity.AddLeaderFromArray(std::move(points), scale) : Draw2dPolyline(nullptr, points);
    if (leaderId) CDrawEntity::SetXDataTypeCode(leaderId, kTypePosLeader);
    resultId = leaderId;
    WritePosXData(blockId, settings);
    return true;
}

GcDbObjectId qnEntPos::DrawBranchLine(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to,
                                      bool hostLeader, const LeaderStyle* style) {
    return hostLeader ? DrawLeader(draw, {from, to}, style) : DrawLine(draw, from, to);
}

GcGeVector3d qnEntPos::DrawLeaderBranches(GcGiWorldDraw* draw, bool hostLeader, GcGePoint3d* farthest,
                                          const LeaderStyle* style, GcDbObjectId existingBranch) {
    GcGeVector3d half;
    if (elementPointsUcs.empty()) return half;
    const bool styled = style != nullptr;
    const GcGePoint3d& first = positionUcs;
    const GcGePoint3d& second = secondPointUcs;

    // The direction of the first branch, which all parallel branches share unless a model supplies
    // its own.
    GcGeVector3d along = first - elementPointsUcs.front();
    double tickSize = settings.tickSize;
    double tickWeight = settings.tickWeight;
    const auto* model = styled ? Peek<GcDbCurve>(existingBranch) : nullptr;
    if (model && (kind == kParallelBranch || kind == kTick)) {
        const GcGePoint3d start = ToUcs(model->startPoint());
        const GcGePoint3d end = ToUcs(model->endPoint());
        if (kind == kTick) {
            // Taken back to a paper size, since it is multiplied by the scale again below: a tick
            // 300 long at scale 100 gives 3, and a half of 150.
            tickSize = start.distanceTo(end) / scale;
            // Entity lineweights count in hundredths: 50 becomes 0.5 here and 50 again when the
            // tick is drawn.
            tickWeight = model->lineWeight() / 100.0;
        } else {
            along = end - start;
        }
    }
    if (kind == kTick) {
        const GcGeVector3d leader = second - first;
        const GcGeVector3d row = elementPointsUcs.size() < 2 ? leader : elementPointsUcs[1] - elementPointsUcs[0];
        // A quarter turn of the row: elements lying along (10, 0) give (0, 10), so each tick sits
        // where the perpendicular from its element crosses the leader. A single point has no row,
        // and the leader's own direction stands in.
        along = GcGeVector3d(-row.y, row.x, 0);
        const double size = tickSize / 2 * scale;
        // The tick slants at 45 degrees to the leader. A leader of zero length has no direction to
        // turn, so a fixed diagonal is used.
        half = leader.isZeroLength() ? GcGeVector3d(size, size, 0) : (leader.normal() * size).rotatedBy(kPi / 4);
    }

    // An unbounded line, so an element may meet it beyond the tip; `farthest` reports that to the
    // caller.
    const GcGeLine3d mainLine = GcGeLine3d::through(first, second);
    for (size_t index = 0; index < elementPointsUcs.size(); ++index) {
        const GcGePoint3d& element = elementPointsUcs[index];
        // Cleared for each element, or one whose line runs parallel to the leader would leave the
        // id of the line before it.
        branchId = {};
        if (kind != kFanLine) {
            const auto meeting = GcGeLine3d{element, along}.intersectWith(mainLine);
            if (!meeting) continue;
            if (kind == kTick) {
                if (tickWeight > 0) SetDrawProperties(draw, {}, {}, static_cast<int>(tickWeight * 100));
                branchId = DrawLine(draw, *meeting - half, *meeting + half);
            } else {
                branchId = DrawBranchLine(draw, element, *meeting, hostLeader, style);
            }
            if (farthest && meeting->distanceTo(second) > farthest->distanceTo(second)) *farthest = *meeting;
        } else if (styled || index > 0) {
            // Without a model the main leader itself runs to the first element.
            branchId = DrawBranchLine(draw, element, second, hostLeader, style);
        }
        // The kind is stored as the type code, from which AddVynToPos later reads what kind of
        // line to add.
        if (branchId) CDrawEntity::SetXDataTypeCode(branchId, kind);
    }
    return half;
}

void WritePosXData(GcDbObjectId blockId, const PosMarkSettings& settings) {
    if (!blockId) return;
    settings.xdata.Write(blockId);
    SetUpdatableMark(settings.updatable ? 1 : 0, blockId);
}

}  // namespace tabulon
