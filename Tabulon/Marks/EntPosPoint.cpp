/*
 * Puts a stage of picking element points before the two points of the base jig. Negative stages
 * mean picking; once Enter ends it, the stage becomes kFirstPointStage and later drags go to the
 * base class. The world and UCS arrays grow and shrink together. For the finished mark DrawContent
 * draws the branches first, because they decide how far the main leader must reach, and leaves the
 * rest to qnEntPos.
 */
#include "Tabulon/Marks/EntPosPoint.h"

namespace tabulon {
namespace {

constexpr double kCrossHalfSize = 1.5;  // on paper

}  // namespace

qnEntPosPoint::qnEntPosPoint(int leaderKind) {
    kind = leaderKind;
    stage = kNothingPicked;
    leaderToFirstPoint = false;
}

GcEdJig::DragStatus qnEntPosPoint::Drag() {
    return stage < 0 ? PickElements() : qnEntVyn::Drag();
}

GcEdJig::DragStatus qnEntPosPoint::PickElements() {
    for (;;) {
        const bool anyPicked = !elementPoints.empty();
        const std::optional<GcGePoint3d> previous = anyPicked ? std::optional(elementPoints.back()) : std::nullopt;
        // The last entry follows the cursor until the point is given.
        elementPoints.push_back(previous.value_or(GcGePoint3d()));
        elementPointsUcs.push_back(ToUcs(elementPoints.back()));
        stage = kPickingElements;
        const PointRequest request{
            .prompt = anyPicked ? L"\nУкажите точку на элементе <Выход>: " : L"\nУкажите точку на элементе: ",
            .keywords = L"",
            .allowEnter = anyPicked,
            .base = previous};
        const DragStatus status = DragPoint(request, [this](const GcGePoint3d& point) {
            elementPoints.back() = point;
            elementPointsUcs.back() = ToUcs(point);
            return true;
        });
        if (status == kNormal) continue;
        // Takes away the entry that followed the cursor: Enter after three picks finds four
        // entries and leaves three.
        elementPoints.pop_back();
        elementPointsUcs.pop_back();
        if (status == kCancel || elementPoints.empty()) return kCancel;
        stage = kFirstPointStage;
        return kNormal;
    }
}

// Only the parallel branches let the user place the main leader's first point; the others start at the first
// element.
GcEdJig::DragStatus qnEntPosPoint::DragFirstPoint() {
    if (kind == kParallelBranch) return qnEntVyn::DragFirstPoint();
    if (!elementPoints.empty()) SetPosition(elementPoints.front());
    return kNormal;
}

void qnEntPosPoint::DrawContent(GcGiWorldDraw* draw) {
    if (stage == kNothingPicked) return;
    if (stage == kPickingElements) {
        if (!draw) return;
        const double size = kCrossHalfSize * scale;
        for (const GcGePoint3d& point : elementPointsUcs) {
            DrawLine(draw, point - GcGeVector3d(size, size), point + GcGeVector3d(size, size));
            DrawLine(draw, point + GcGeVector3d(size, -size), point + GcGeVector3d(-size, size));
        }
        return;
    }
    if (stage == kFirstPointStage) {
        if (!draw || elementPointsUcs.empty()) return;
        UseLinePen(draw);
        // Each sketched branch repeats the first one's vector: with the first element at (0, 0)
        // and the point at (5, 20), an element at (10, 0) gets a line to (15, 20).
        const GcGeVector3d branch = positionUcs - elementPointsUcs.front();
        for (const GcGePoint3d& point : elementPointsUcs) DrawLine(draw, point, point + branch);
        return;
    }

    CalcShelfLength();
    UseLinePen(draw);
    GcGePoint3d start = positionUcs;
    GcGeVector3d tickHalf;
    // Coinciding points give no line to meet, so the branches are skipped. Otherwise `start` moves
    // out to the farthest meeting point.
    if (positionUcs != secondPointUcs) tickHalf = DrawLeaderBranches(draw, settings.hostLeader, &start, nullptr);

    // The main leader starts at the outermost branch, and runs past the outermost tick.
    const GcGePoint3d keptPosition = position;
    // With the outermost tick 100 from the second point and a half of 15, the leader starts at
    // 115. Other kinds return a zero half and add nothing.
    if (start != secondPointUcs) start += (start - secondPointUcs).normal() * tickHalf.length();
    SetPosition(ToWorld(start));
    qnEntPos::DrawContent(draw);
    // Without this each redraw would begin at the lengthened position, and a leader with ticks
    // would grow with every movement of the cursor.
    SetPosition(keptPosition);
}

}  // namespace tabulon
