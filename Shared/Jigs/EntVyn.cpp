/*
 * Drags a leader with a shelf that carries one text above and one below it. DragLoop alternates
 * between the settings dialog and Drag, which walks through the stages from the first point to the
 * second, and then commits. Each pass of DrawContent measures the texts, builds the points from
 * that length, and draws the texts and then the line. This order matters, because every step uses
 * what the one before has stored in the object.
 */
#include "Shared/Jigs/EntVyn.h"

#include "Platform/Database/Entities/MText.h"
#include "Shared/Controls/DialogQuorin.h"

bool qnEntVyn::DragLoop() {
    // Starting with kKW1 shows the dialog before the first drag; the same keyword brings it back
    // later. A flip goes straight on to the next drag without the dialog.
    for (DragStatus status = kKW1; status != kNormal; status = Drag()) {
        if (status == kCancel) return false;
        if (status == kFlipKeyword) flipped = !flipped;
        if (status == kKW1) {
            if (!ShowSettingsDialog()) return false;
            TakeFromSource();
        }
    }
    Commit();
    return true;
}

// `stage` outlives the call, so after a keyword at the second point the user resumes there and is
// not asked for the first point again.
GcEdJig::DragStatus qnEntVyn::Drag() {
    if (stage == kFirstPointStage) {
        if (const DragStatus status = DragFirstPoint(); status != kNormal) return status;
        stage = kSecondPointStage;
    }
    // In any other stage there is nothing to ask, and kNormal ends the loop in DragLoop.
    if (stage != kSecondPointStage) return kNormal;

    const PointRequest request{.prompt = L"\n[P -редактировать/R -перевернуть]Укажите вторую точку: ",
                               .keywords = L"P R",
                               .allowEnter = true,
                               .base = position};
    const DragStatus status = DragPoint(request, [this](const GcGePoint3d& point) {
        SetSecondPoint(point);
        return true;
    });
    if (status == kNormal) stage = kPlaced;
    return status;
}

GcEdJig::DragStatus qnEntVyn::DragFirstPoint() {
    return DragPosition({.prompt = L"\nУкажите первую точку: ", .keywords = L""});
}

// Keeps the point in both systems; direction and shelf are calculated from the UCS one.
void qnEntVyn::SetSecondPoint(const GcGePoint3d& world) {
    secondPoint = world;
    secondPointUcs = ToUcs(world);
}

void qnEntVyn::TakeFromSource() {
    // Without a dialog the current text settings stay.
    if (!settingsDialog) return;
    textHeight = settingsDialog->m_dTHeigh;
    oblique = settingsDialog->m_dOblique;
    widthFactor = settingsDialog->m_dWFactor;
    textStyleId = settingsDialog->m_idTextStyle;
}

void qnEntVyn::DrawContent(GcGiWorldDraw* draw) {
    // Before the second point is being asked for there is no shelf to draw. On commit, InsertBlock
    // may supply the result instead, and then nothing more is drawn.
    if (stage == kFirstPointStage || (!draw && InsertBlock())) return;
    CalcShelfLength();
    CalcLeaderPoints(draw);
    DrawTexts(draw);  // first, so that a host leader can be attached to the multi-line text
    resultId = DrawLeaderLine(draw);
}

void qnEntVyn::CalcShelfLength() {
    MeasureTexts(GetTextProperties(), GetTextProperties());
}

void qnEntVyn::MeasureTexts(const TextProperties& upper, const TextProperties& lower) {
    // The shelf has to hold the wider text: 20 above and 32 below give 32. The separate widths
    // below serve to centre each text.
    shelfLength = std::max(TextWidth(upperText, upper), TextWidth(lowerText, lower));
    upperTextWidth = TextWidth(upperText, upper, false);
    lowerTextWidth = TextWidth(lowerText, lower, false);
}

// Returns 1 for a shelf running right and -1 for left. It points away from the first point, unless
// flipped: dx = 5 gives 1, or -1 when flipped. With both points on one vertical the result is 1
// either way.
int qnEntVyn::CalcDirection() const {
    const double dx = secondPointUcs.x - positionUcs.x;
    if (std::abs(dx) <= kGeTolerance) return 1;
    return (dx > 0) == flipped ? -1 : 1;
}

void qnEntVyn::CalcLeaderPoints(GcGiWorldDraw* draw) {
    // This runs on each pass, so points of the previous one must go, and with them the anchor,
    // which is an index into them.
    leaderPoints.clear();
    startWidths.clear();
    endWidths.clear();
    textAnchor.reset();

    UseLineProperties(draw);
    direction = CalcDirection();
    const GcGeVector3d shelf(direction * (shelfLength + shelfExtension * scale), 0);
    // The second point is the middle of the shelf. With a length of 30, an extension of 5 and the
    // point at x = 100, the shelf runs from 82.5 to 117.5.
    shelfStart = secondPointUcs - shelf / 2;
    // Needs `shelfStart` and `direction`, and must come before the other points so that the line
    // begins at the barb and passes through the tip.
    AddArrowPoint(draw);
    for (const GcGePoint3d& point : {positionUcs, shelfStart, shelfStart + shelf}) AddLeaderPoint(point);
    AddExtraPoints(draw);
}

// Keeps the three lists equally long, as the polyline takes them side by side.
void qnEntVyn::AddLeaderPoint(const GcGePoint3d& point, double startWidth, double endWidth) {
    leaderPoints.push_back(point);
    startWidths.push_back(startWidth);
    endWidths.push_back(endWidth);
}

void qnEntVyn::AddArrowPoint(GcGiWorldDraw*) {
    const GcGeVector3d leader = shelfStart - positionUcs;
    if (arrowKind != kHalfArrow || leader.isZeroLength()) return;
    // The barb lies back along the leader from the tip. Turning by `direction` times the angle
    // mirrors it when the leader is mirrored.
    AddLeaderPoint(positionUcs + (leader.normal() * arrowLength * scale).rotatedBy(direction * arrowAngle));
}

// Each text is centred on the part of the shelf that lies beyond the extension.
qnEntVyn::TextPositions qnEntVyn::GetTextPositions() {
    const bool toRight = direction > 0;
    // Picks the left end of the shelf, provided no extra points follow it: its start when it runs
    // right, its end when it runs left. An anchor set since CalcLeaderPoints is respected.
    if (!textAnchor) textAnchor = leaderPoints.size() - (toRight ? 2 : 1);
    const GcGePoint3d middle =
        leaderPoints.at(*textAnchor) + GcGeVector3d(shelfLength / 2 + (toRight ? shelfExtension * scale : 0), 0);
    // The anchor is moved back from the middle by half the text's own width, to the left for
    // left-aligned text and to the right for right-aligned text.
    return {.upper = middle + GcGeVector3d(-direction * upperTextWidth / 2, upperTextOffset * scale),
            .lower = middle + GcGeVector3d(-direction * lowerTextWidth / 2, -lowerTextOffset * scale),
            .horizontalMode = toRight ? kTextLeft : kTextRight};
}

void qnEntVyn::DrawTexts(GcGiWorldDraw* draw) {
    UseTextProperties(draw);
    // The preview still shows two single-line texts; the multi-line one is made on commit alone.
    if (!draw && textAsMText) return DrawTextsAsMText();
    const TextPositions at = GetTextPositions();
    if (!upperText.empty())
        DrawText(draw, upperText, at.upper, GetTextProperties(at.horizontalMode, at.upperVerticalMode));
    if (!lowerText.empty())
        DrawText(draw, lowerText, at.lower, GetTextProperties(at.horizontalMode, at.lowerVerticalMode));
}

void qnEntVyn::DrawTextsAsMText() {
    if (!textAnchor) textAnchor = leaderPoints.size() - 2;
    const GcGePoint3d point =
        leaderPoints.at(*textAnchor) + GcGeVector3d(shelfExtension, upperTextOffset + textHeight) * scale;
    const MTextProperties properties{
        .height = textHeight * scale, .attachment = direction > 0 ? kTopLeft : kTopRight, .styleId = textStyleId};
    // With an empty upper text the line feed remains, so the lower text stays on the second line.
    const std::wstring contents = lowerText.empty() ? upperText : upperText + L"\n" + lowerText;
    leaderStyle.annotationId = DrawMText(nullptr, contents, point, properties, mtextBackground).id;
}

GcDbObjectId qnEntVyn::DrawLeaderLine(GcGiWorldDraw* draw) {
    UseLineProperties(draw);
    // A host leader takes its look from `leaderStyle`, including the annotation set by
    // DrawTextsAsMText; the width lists matter for the polyline alone.
    if (useHostLeader) return DrawLeader(draw, leaderPoints, &leaderStyle);
    return DrawPolyline(draw, leaderPoints, startWidths, endWidths);
}
