#include "Options/Nodes/EntUzelP.h"

#include "Options/Nodes/NodeOutline.h"
#include "Platform/Geometry/Intersection.h"
#include "Shared/Foundation/OrthoModeScope.h"

namespace options {
namespace {

GcGePoint3d Flattened(const GcGePoint3d& world) {
    return GcGePoint3d(world.xy());
}

}  // namespace

GcEdJig::DragStatus qnEntUzelP::Drag() {
    DragStatus status = DragStage();
    while (status == kNormal && stage != kLeaderStage) {
        ++stage;
        status = DragStage();
    }
    return status;
}

GcEdJig::DragStatus qnEntUzelP::DragStage() {
    if (stage == kCenterStage) {
        const auto* asked = dialog_.inSection ? L"\nУкажите первую точку сечения: " : L"\nУкажите центр окружности: ";
        return DragPoint({.prompt = asked, .keywords = L""}, [this](const GcGePoint3d& point) {
            SetPosition(Flattened(point));
            return false;
        });
    }
    if (stage == kOutlineStage) {
        const auto* asked =
            dialog_.inSection ? L"\nУкажите вторую точку сечения: " : L"\nУкажите точку на окружности: ";
        return DragPoint({.prompt = asked, .keywords = L"", .base = position}, [this](const GcGePoint3d& point) {
            outlinePoint_ = ToUcs(Flattened(point));
            return true;
        });
    }
    const PointRequest request{.prompt = L"\n[R -перевернуть/P -редактировать]Укажите точку выноски: ",
                               .keywords = L"P R"};
    return DragPoint(request, [this](const GcGePoint3d& point) {
        SetSecondPoint(Flattened(point));
        return true;
    });
}

void qnEntUzelP::TakeFromSource() {
    upperText = dialog_.text;
    lowerText = dialog_.sheet;
    upperTextOffset = lowerTextOffset = dialog_.textGap;
    qnEntVyn::TakeFromSource();
}

void qnEntUzelP::DrawContent(GcGiWorldDraw* draw) {
    if (stage == kCenterStage) return;
    UseLineProperties(draw);
    if (!dialog_.inSection) DrawOutline(draw);
    if (stage == kLeaderStage) return qnEntVyn::DrawContent(draw);
    if (dialog_.inSection) DrawPolyline(draw, {outlinePoint_, positionUcs}, {StrokeWidth()}, {StrokeWidth()});
}

void qnEntUzelP::DrawOutline(GcGiWorldDraw* draw) {
    const NodeOutline outline(positionUcs, outlinePoint_);
    if (outline.IsOblong()) {
        DrawPolyline(draw, outline.OblongVertices(), {}, {}, NodeOutline::OblongBulges());
    } else if (outline.Radius() > kGeTolerance) {
        DrawCircle(draw, positionUcs, outline.Radius());
    }
}

// The stroke is the first segment of the leader.
void qnEntUzelP::AddArrowPoint(GcGiWorldDraw*) {
    if (dialog_.inSection && outlinePoint_ != positionUcs) AddLeaderPoint(outlinePoint_, StrokeWidth(), StrokeWidth());
}

void qnEntUzelP::AddExtraPoints(GcGiWorldDraw*) {
    if (dialog_.inSection) return AlignLeaderWithStroke();
    leaderPoints.front() = NodeOutline(positionUcs, outlinePoint_).PointTowards(shelfStart);
}

// The shelf slides across the leader until its knee lies on the line of the stroke.
void qnEntUzelP::AlignLeaderWithStroke() {
    const GcGeLine3d across{shelfStart, (shelfStart - positionUcs).perpVector()};
    const auto knee = GcGeLine3d::through(outlinePoint_, positionUcs).intersectWith(across);
    if (!knee) return;
    for (size_t i = leaderPoints.size() - 2; i < leaderPoints.size(); ++i) leaderPoints[i] += *knee - shelfStart;
}

void uzelp_qn() {
    const OrthoModeScope ortho(false);
    qnEntUzelP().DragLoop();
}

}  // namespace options
