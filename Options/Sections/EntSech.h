// The section mark: the user gives the path of the cutting plane, and then the side from which it is seen.
#pragma once

#include "Options/Sections/DialogSech.h"
#include "Shared/Jigs/Ent.h"

namespace options {

// The result is the number at the last end.
class qnEntSech : public qnEnt {
public:
    DragStatus Drag() override;

    bool WantsName() const { return dialog_.placeName; }

protected:
    void DrawContent(GcGiWorldDraw* draw) override;

private:
    DragStatus DragPath();
    DragStatus DragSide();
    void DrawEnd(GcGiWorldDraw* draw, const SectionEnd& end);
    void DrawBend(GcGiWorldDraw* draw, const GcGePoint3d& previous, const GcGePoint3d& bend, const GcGePoint3d& next);

    CDialogSech& dialog_ = CreateSettingsDialog<CDialogSech>();
    GcGePoint3dArray path_;  // in the UCS, without the last point, which is the position
    bool seenFromLeft_ = false;
};

void sech_qn();

}  // namespace options
