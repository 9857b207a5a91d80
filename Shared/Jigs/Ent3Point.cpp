/*
 * Walks through up to three drags, moving `stage` on only after a point was accepted, so a keyword
 * or Esc leaves it where it was. Each later drag compares the new point with the stored one before
 * overwriting it, and so knows whether to redraw.
 */
#include "Shared/Jigs/Ent3Point.h"

GcEdJig::DragStatus qnEnt3Point::Drag() {
    if (stage == kFirstPointStage) {
        if (const DragStatus status = DragPosition({.prompt = firstPrompt}); status != kNormal) return status;
        stage = kSecondPointStage;
    }
    if (stage == kSecondPointStage) {
        if (const DragStatus status = DragSecondPoint(); status != kNormal) return status;
        stage = kDirectionStage;
    }
    return directionPrompt.empty() ? kNormal : DragDirection();
}

GcEdJig::DragStatus qnEnt3Point::DragSecondPoint() {
    return DragPoint({.prompt = secondPrompt, .allowEnter = true, .base = position}, [this](const GcGePoint3d& point) {
        // Has to come before SetSecondPoint, which overwrites what it compares with.
        const bool isSame = IsSameSecondPoint(ToUcs(point));
        SetSecondPoint(point);
        return !isSame;
    });
}

GcEdJig::DragStatus qnEnt3Point::DragDirection() {
    return AcquireDirectionPoint([this](const GcGePoint3d& point) {
        const GcGePoint3d ucs = ToUcs(point);
        const bool isSame = TakeDirection(ucs);
        directionPoint = point;
        directionPointUcs = ucs;
        return !isSame;
    });
}

GcEdJig::DragStatus qnEnt3Point::AcquireDirectionPoint(const std::function<bool(const GcGePoint3d&)>& take) {
    return DragPoint({.prompt = directionPrompt, .allowEnter = true, .base = secondPoint}, take);
}

void qnEnt3Point::SetSecondPoint(const GcGePoint3d& world) {
    directionPoint = secondPoint = world;
    directionPointUcs = secondPointUcs = ToUcs(world);
    baseAngle = (secondPointUcs - positionUcs).angle();
    // A quarter turn from the base line is its left side.
    directionAngle = kHalfPi;
}

bool qnEnt3Point::TakeDirection(const GcGePoint3d& ucs) {
    const bool wasOnLeft = directionAngle < kPi;
    // With a base line pointing up (90 degrees), a cursor due left gives 180 - 90 = 90, the left
    // side; due right gives 0 - 90, normalized to 270, the right.
    directionAngle = NormalizeAngle((ucs - secondPointUcs).angle() - baseAngle);
    return (directionAngle < kPi) == wasOnLeft;
}
