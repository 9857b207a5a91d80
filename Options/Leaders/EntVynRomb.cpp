#include "Options/Leaders/EntVynRomb.h"

#include "Platform/Os/Text.h"
#include "Shared/Foundation/OrthoModeScope.h"

namespace options {

void qnEntVynRomb::TakeFromSource() {
    upperText = dialog_.text;
    qnEntVyn::TakeFromSource();
}

// The rhombus takes the place of the shelf. While it is dragged, the band stands for the leader line.
void qnEntVynRomb::AddExtraPoints(GcGiWorldDraw* draw) {
    const GcGePoint3d center = secondPointUcs + ToCenter();
    const GcGeVector3d halfWidth(dialog_.rhombusWidth * scale / 2, 0);
    leaderPoints = {draw ? secondPointUcs : positionUcs, secondPointUcs, center - halfWidth};
    for (const GcGePoint3d& point : {center + ToCenter(), center + halfWidth, secondPointUcs}) AddLeaderPoint(point);
}

qnEntVyn::TextPositions qnEntVynRomb::GetTextPositions() {
    return {.upper = secondPointUcs + ToCenter(),
            .lower = {},
            .horizontalMode = kTextCenter,
            .upperVerticalMode = kTextVertMid};
}

std::wstring qnEntVynRomb::GetBlockName() {
    return dialog_.useDynBlock ? dialog_.dynBlockName : std::wstring();
}

std::optional<GcDbEvalVariant> qnEntVynRomb::GetDynPropValue(const std::wstring& name) {
    if (EqualsNoCase(name, L"Distance")) return position.distanceTo(secondPoint);
    if (EqualsNoCase(name, L"Flip_state") && HangsDown()) return 1;
    return {};
}

void vynr_qn() {
    const OrthoModeScope ortho(true);
    qnEntVynRomb().DragLoop();
}

}  // namespace options
