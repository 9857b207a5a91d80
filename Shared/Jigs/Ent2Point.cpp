/*
 * Drags the insertion point, then an angle measured from it in the UCS.
 */
#include "Shared/Jigs/Ent2Point.h"

GcEdJig::DragStatus qnEnt2Point::Drag() {
    if (stage == kPointStage) {
        if (const DragStatus status = DragPosition({.prompt = pointPrompt}); status != kNormal) return status;
        stage = kDirectionStage;
    }
    return DragPoint({.prompt = directionPrompt, .allowEnter = true, .base = position},
                     [this](const GcGePoint3d& point) { return TakeAngle(point); });
}

bool qnEnt2Point::TakeAngle(const GcGePoint3d& world) {
    directionPoint = world;
    directionPointUcs = ToUcs(world);
    const double former = angle;
    angle = (directionPointUcs - positionUcs).angle();
    // Moving out along one ray, as from (1, 0) to (5, 0) off the position, answers false.
    return angle != former;
}
