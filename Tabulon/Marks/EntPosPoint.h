// A position mark for several equal elements drawn side by side: the user picks a point on each, Enter ends the
// picking, and the mark gets one main leader and, by its kind, a branch parallel to the first one for each element,
// a tick where the element's perpendicular crosses the main leader, or a fan line to the shelf start.
#pragma once

#include "Tabulon/Marks/EntPos.h"

namespace tabulon {

class qnEntPosPoint : public qnEntPos {
public:
    enum PickingStage { kNothingPicked = -2, kPickingElements = -1 };

    explicit qnEntPosPoint(int leaderKind);

    // First the element points (kNormal once Enter ends them), then the main leader and the shelf.
    DragStatus Drag() override;

protected:
    DragStatus DragFirstPoint() override;
    void DrawContent(GcGiWorldDraw* draw) override;

private:
    DragStatus PickElements();
};

}  // namespace tabulon
