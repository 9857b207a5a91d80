// A jig that asks for an insertion point and then for a direction. After "P" it goes on at the stage it had reached.
#pragma once

#include "Shared/Jigs/Ent.h"

class qnEnt2Point : public qnEnt {
public:
    enum Stage { kPointStage, kDirectionStage };

    DragStatus Drag() override;

    std::wstring pointPrompt = L"\n[P -Редактировать свойства]Укажите точку вставки: ";
    std::wstring directionPrompt = L"\nУкажите направление: ";
    GcGePoint3d directionPoint;
    GcGePoint3d directionPointUcs;
    double angle = 0;  // in the UCS, from 0 up to 2 pi

private:
    bool TakeAngle(const GcGePoint3d& world);
};
