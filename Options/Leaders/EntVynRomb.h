// The facade leader. It has no shelf: its second point is a vertex of a rhombus that lies away from the marked point.
#pragma once

#include "Options/Leaders/DialogRomb.h"
#include "Shared/Jigs/EntVyn.h"

namespace options {

class qnEntVynRomb : public qnEntVyn {
public:
    // The preview leaves the leader line out; the band from the marked point draws it.
    qnEntVynRomb() { setSpecialCursorType(kRubberBand); }

protected:
    void TakeFromSource() override;
    void AddExtraPoints(GcGiWorldDraw* draw) override;
    TextPositions GetTextPositions() override;

    std::wstring GetBlockName() override;
    std::wstring GetAttValue(const std::wstring&) override { return dialog_.text; }
    std::optional<GcDbEvalVariant> GetDynPropValue(const std::wstring& name) override;

private:
    bool HangsDown() const { return positionUcs.y > secondPointUcs.y; }
    // From the second point to the centre of the rhombus.
    GcGeVector3d ToCenter() const { return {0, (HangsDown() ? -1 : 1) * dialog_.rhombusHeight * scale / 2}; }

    CDialogRomb& dialog_ = CreateSettingsDialog<CDialogRomb>();
};

void vynr_qn();

}  // namespace options
