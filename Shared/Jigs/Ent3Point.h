// A jig that asks for two points and then for a side of the line through them. After "P" it goes on at the stage it had
// reached.
#pragma once

#include "Shared/Jigs/Ent.h"

class qnEnt3Point : public qnEnt {
public:
    enum Stage { kFirstPointStage, kSecondPointStage, kDirectionStage };

    DragStatus Drag() override;

    // Also sets `baseAngle`, and puts the direction on the left.
    void SetSecondPoint(const GcGePoint3d& world);

    std::wstring firstPrompt = L"\nУкажите первую точку: ";
    std::wstring secondPrompt = L"\n[P -Редактировать свойства]Укажите вторую точку: ";
    std::wstring directionPrompt = L"\nУкажите направление: ";  // empty: two points are enough

    GcGePoint3d secondPoint;
    GcGePoint3d secondPointUcs;
    GcGePoint3d directionPoint;
    GcGePoint3d directionPointUcs;
    double baseAngle = 0;       // from the first point to the second, in the UCS
    double directionAngle = 0;  // from `baseAngle`: below pi on the left, above it on the right

protected:
    // The later stages, for a jig that has a Drag of its own. They leave `stage` alone.
    DragStatus DragSecondPoint();
    DragStatus DragDirection();

    // Both see each point before it is stored, and answer true when the preview would stay the same.
    virtual bool IsSameSecondPoint(const GcGePoint3d& ucs) { return ucs == secondPointUcs; }
    // Sets `directionAngle`. By default only the side counts.
    virtual bool TakeDirection(const GcGePoint3d& ucs);

    // Asks for the direction with a rubber band from the second point; `take` sees each point, as DragPoint's does.
    virtual DragStatus AcquireDirectionPoint(const std::function<bool(const GcGePoint3d&)>& take);
};
