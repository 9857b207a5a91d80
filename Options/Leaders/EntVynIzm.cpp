#include "Options/Leaders/EntVynIzm.h"

#include <utility>

#include "Platform/Editor/CommandLine.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

// In text heights.
constexpr double kMargin = 0.8;
constexpr double kFreeFrameWidening = 0.3;

constexpr int kCloudLayerColor = 1;

// The vertices of the leader line, which goes on around the frame.
enum Vertex { kTip, kShelfStart, kShelfEnd, kFarCorner, kNearCorner };

}  // namespace

GcEdJig::DragStatus qnEntVynIzm::Drag() {
    if (std::exchange(cloudIsDue_, false) && !DrawRevisionCloud()) return kCancel;
    return qnEntVyn::Drag();
}

bool qnEntVynIzm::DrawRevisionCloud() const {
    std::wstring previousLayer;
    CDrawEntity::GetSysVarString(L"CLAYER", previousLayer);
    const std::wstring& layer = dialog_.m_strLayer;
    if (!layer.empty() && !CDrawEntity::IsCurrentLayerName(layer)) {
        CDrawEntity::GetOrCreateLayer(layer, kCloudLayerColor);
        CDrawEntity::SetCurrentLayer(layer);
    }
    const bool started = gcedCommand({L"_REVCLOUD"}) == RTNORM;
    if (started) CDrawEntity::PauseWhileCommandActive(L"IZM_QN", L"REVCLOUD");
    CDrawEntity::SetCurrentLayer(previousLayer);
    return started;
}

void qnEntVynIzm::TakeFromSource() {
    qnEntVyn::TakeFromSource();
    shelfExtension = kMargin * textHeight;
    cloudIsDue_ = dialog_.drawCloud;
}

// Every pass starts with the number above the shelf; a frame that hangs below takes it along.
void qnEntVynIzm::CalcShelfLength() {
    upperText = dialog_.text;
    lowerText.clear();
    qnEntVyn::CalcShelfLength();
}

double qnEntVynIzm::AdditionWidth() const {
    return dialog_.addition.empty() ? 0 : 2 * Margin() + TextWidth(dialog_.addition, GetTextProperties());
}

void qnEntVynIzm::AddExtraPoints(GcGiWorldDraw*) {
    leaderPoints[kShelfEnd].x += direction * AdditionWidth();
    textAnchor = direction > 0 ? kShelfStart : kShelfEnd;
    if (!dialog_.useDate) AddFrame();
}

void qnEntVynIzm::AddFrame() {
    int slant = direction;
    int rise = positionUcs.y > secondPointUcs.y ? -1 : 1;
    if (IsOrientationLocked()) {
        // Turned by half a turn, the frame looks the same.
        slant = rise = direction < 0 && rise < 0 && dialog_.addition.empty() ? -1 : 1;
    } else {
        leaderPoints[kShelfEnd].x += direction * kFreeFrameWidening * textHeight * scale;
    }

    const GcGePoint3d frameStart = shelfStart + GcGeVector3d(direction * AdditionWidth(), 0);
    const GcGeVector3d side(slant * Margin(), rise * (2 * upperTextOffset + textHeight) * scale);
    for (const GcGePoint3d& point : {leaderPoints[kShelfEnd] + side, frameStart + side, frameStart})
        AddLeaderPoint(point);

    if (rise > 0) return;
    std::swap(upperText, lowerText);
    std::swap(upperTextWidth, lowerTextWidth);
}

qnEntVyn::TextPositions qnEntVynIzm::GetTextPositions() {
    TextPositions positions = qnEntVyn::GetTextPositions();
    if (direction > 0) {
        positions.upper.x += AdditionWidth();
    } else if (IsOrientationLocked() && !dialog_.useDate) {
        positions.upper.x = leaderPoints[kNearCorner].x - Margin() - scale;
    }
    return positions;
}

void qnEntVynIzm::DrawTexts(GcGiWorldDraw* draw) {
    qnEntVyn::DrawTexts(draw);
    if (dialog_.addition.empty()) return;
    DrawText(draw, dialog_.addition, shelfStart + GcGeVector3d(direction * Margin(), upperTextOffset * scale),
             GetTextProperties(direction > 0 ? kTextLeft : kTextRight));
}

void izm_qn() {
    qnEntVynIzm().DragLoop();
}

}  // namespace options
