// The node leader: an outline around the node, or a stroke across it, and a leader to a shelf with its numbers.
#pragma once

#include "Options/Nodes/DialogUzelP.h"
#include "Shared/Jigs/EntVyn.h"

namespace options {

// The position is the centre of the outline, or the end of the stroke at which the leader begins.
class qnEntUzelP : public qnEntVyn {
public:
    DragStatus Drag() override;

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    void TakeFromSource() override;
    void AddArrowPoint(GcGiWorldDraw* draw) override;
    void AddExtraPoints(GcGiWorldDraw* draw) override;

private:
    enum NodeStage { kCenterStage, kOutlineStage, kLeaderStage };

    DragStatus DragStage();
    void DrawOutline(GcGiWorldDraw* draw);
    void AlignLeaderWithStroke();
    double StrokeWidth() const { return dialog_.strokeWidth * scale; }

    CDialogUzelP& dialog_ = CreateSettingsDialog<CDialogUzelP>();
    GcGePoint3d outlinePoint_;  // in the UCS; also the other end of the stroke
};

void uzelp_qn();

}  // namespace options
