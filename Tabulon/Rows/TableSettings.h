// How the texts and lines of specification tables are drawn: one set of values for the whole module.
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"
#include "Shared/Foundation/Conventions.h"

class qnEntText;

namespace tabulon {

struct TablePen {
    int color = kKeepCurrent;
    int lineWeight = kKeepCurrent;
};

struct SpecTableSettings {
    double scale = 1;
    double textHeight = 3;  // in the drawing: multiplied by the scale
    double widthFactor = 1;
    double oblique = 0;        // degrees
    GcDbObjectId textStyleId;  // null: the current style
    TablePen texts;
    TablePen mainLines;
    TablePen thinLines;
    std::wstring layer{kCurrentEntry};
};

extern SpecTableSettings gTableSettings;

// Reads them from the settings, and the mass precision too.
void LoadSpecTableSettings();
// Sets the scale and the text height that goes with it.
void SetTableScale(double scale);
// Gives a text jig the layer, pen, height, width factor, oblique and style of table texts. The jig scales what it
// draws by the drawing scale itself, so it gets the height on paper.
void ApplyTableTextSettings(qnEntText& jig);

}  // namespace tabulon
