// A single-line text that is placed at a point or written into a picked entity. Leaders and tables derive from it for
// its text settings.
#pragma once

#include "Shared/Jigs/Ent.h"

class qnEntText : public qnEnt {
public:
    bool DragLoop() override;

    // The settings below, with the height times `scale` and no rotation.
    TextProperties GetTextProperties(int horizontalMode = kTextLeft, int verticalMode = kTextBase) const;

    double textHeight = 3;  // on paper
    double oblique = 0;     // degrees
    double widthFactor = 1;
    GcDbObjectId textStyleId;  // null: the current style
    int colorIndex = kKeepCurrent;
    int lineWeight = kKeepCurrent;

    std::wstring text;
    std::wstring fieldCode;
    bool insertMode = true;  // false: write into a picked text, dimension or area block
    double rotation = 0;     // degrees
    GcGeVector3d offset;     // from the picked point, on paper
    int horzMode = kTextLeft;
    bool centred = false;  // overrides `horzMode`

protected:
    void DrawContent(GcGiWorldDraw* draw) override;

private:
    bool WriteIntoPickedEntity();
};
