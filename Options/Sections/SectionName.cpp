#include "Options/Sections/SectionName.h"

#include "Options/Sections/DialogNSech.h"
#include "Shared/Jigs/EntText.h"

namespace options {
namespace {

class SectionNameJig : public qnEntText {
public:
    explicit SectionNameJig(GcDbObjectId sourceId) : dialog_(CreateSettingsDialog<CDialogNSech>(sourceId)) {
        centred = true;
    }

    // The point is asked for with the settings keyword alone, not with the text jig's own prompt.
    bool DragLoop() override { return qnEnt::DragLoop(); }

    DragStatus Drag() override {
        text = dialog_.Name();
        fieldCode = dialog_.NameAsField();
        textHeight = dialog_.m_dTHeigh;
        colorIndex = dialog_.m_nColTT;
        lineWeight = dialog_.m_nWidTT;
        layerName = dialog_.m_strLayer;
        oblique = dialog_.m_dOblique;
        widthFactor = dialog_.m_dWFactor;
        textStyleId = dialog_.m_idTextStyle;
        return qnEntText::Drag();
    }

    // The separate line gets the current properties, not those of the text.
    void Commit() override {
        qnEntText::Commit();
        if (!dialog_.separateLine) return;
        const double half = TextWidth(text, GetTextProperties()) / 2;
        drawEntity.AddLine(positionUcs + GcGeVector3d(-half, -scale), positionUcs + GcGeVector3d(half, -scale));
    }

private:
    const CDialogNSech& dialog_;
};

}  // namespace

void PlaceSectionName(GcDbObjectId sourceId) {
    SectionNameJig(sourceId).DragLoop();
}

void nsech_qn() {
    PlaceSectionName({});
}

}  // namespace options
