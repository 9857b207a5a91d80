// The revision leader: the number of a change in a slanted frame on the shelf, perhaps after an addition and after a
// revision cloud around what has changed.
#pragma once

#include "Options/Leaders/DialogIzm.h"
#include "Shared/Jigs/EntVyn.h"

namespace options {

class qnEntVynIzm : public qnEntVyn {
public:
    DragStatus Drag() override;

protected:
    void TakeFromSource() override;
    void CalcShelfLength() override;
    void AddExtraPoints(GcGiWorldDraw* draw) override;
    TextPositions GetTextPositions() override;
    void DrawTexts(GcGiWorldDraw* draw) override;

private:
    // False when the host's command cannot be started.
    bool DrawRevisionCloud() const;
    void AddFrame();
    bool IsOrientationLocked() const { return dialog_.lockOrientation || !dialog_.addition.empty(); }
    // The slant of the frame, and the space on each side of the addition.
    double Margin() const { return shelfExtension * scale; }
    // The stretch of shelf before the frame; 0 without an addition.
    double AdditionWidth() const;

    CDialogIzm& dialog_ = CreateSettingsDialog<CDialogIzm>();
    bool cloudIsDue_ = false;
};

void izm_qn();

}  // namespace options
