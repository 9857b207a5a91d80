// The break line: two ends and, when there is room for it, the place of the zigzag.
#pragma once

#include "Options/BreakLine/DialogBrline.h"
#include "Shared/Jigs/Ent3Point.h"

namespace options {

class qnEntBrline : public qnEnt3Point {
public:
    qnEntBrline() { directionPrompt.clear(); }

    // Shows the dialog only after "P".
    bool DragLoop() override;
    DragStatus Drag() override;

protected:
    void DrawContent(GcGiWorldDraw* draw) override;

private:
    BreakLine Line() const { return {positionUcs, secondPointUcs, dialog_.sizes, scale}; }

    CDialogBrline& dialog_ = CreateSettingsDialog<CDialogBrline>();
    std::optional<GcGePoint3d> zigzag_;  // in the UCS; by default in the middle
};

void brline_qn();

}  // namespace options
