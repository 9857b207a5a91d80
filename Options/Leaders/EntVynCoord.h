// The coordinate leader: the world X and Y of the marked point, on the two sides of the shelf.
#pragma once

#include "Options/Leaders/DialogCoord.h"
#include "Shared/Jigs/EntVyn.h"

namespace options {

class qnEntVynCoord : public qnEntVyn {
public:
    // Shows the dialog only after "P", and goes on however it is closed.
    bool DragLoop() override;

protected:
    void TakeFromSource() override;
    void CalcShelfLength() override;

private:
    void MakeTexts();
    std::wstring FormatCoordinate(double value) const;

    CDialogCoord& dialog_ = CreateSettingsDialog<CDialogCoord>();
};

void coord_qn();

}  // namespace options
