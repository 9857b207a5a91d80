// What a position mark is made from: the values of the position dialog once it has been closed with OK. The block,
// the jigs that drag the mark and the code that rewrites a mark read them from here and never from the dialog's pages.
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"
#include "Shared/Foundation/Conventions.h"
#include "Tabulon/Positions/PosXData.h"

namespace tabulon {

struct PosMarkSettings {
    // The texts of the block: ПОЗИЦИЯ above the shelf, НТЕКСТ below it, КОЛИЧЕСТВО hidden.
    std::wstring upperText;
    std::wstring lowerText;
    std::wstring quantityText;

    // Lengths on paper; the mark multiplies them by the drawing scale.
    double textHeight = 3;
    double lowerTextHeight = 3;
    double oblique = kFromTextStyle;  // degrees
    double widthFactor = kFromTextStyle;
    GcDbObjectId textStyleId;     // null: the drawing's current style
    double offsetUp = 1;          // from the shelf to the bottom of the upper text
    double offsetDown = 1;        // from the shelf to the top of the lower text
    double horizontalOffset = 0;  // the shelf goes on this far on the side of the leader
    bool lockPosition = false;    // the attributes get no grips of their own

    // Empty or beginning with "*": the current layer. kKeepCurrent: the current colour or lineweight.
    std::wstring layer;
    int lineColor = kKeepCurrent;
    int textColor = kKeepCurrent;
    int lineWeight = kKeepCurrent;
    int textLineWeight = kKeepCurrent;

    bool hostLeader = false;  // the main leader is a leader entity, not a 2D polyline
    double tickSize = 3;      // of the ticks of a mark that points at several elements
    double tickWeight = 0;    // millimetres; 0 leaves the lineweight of the lines

    // What the block's XData keeps, and its mark as an updatable position.
    PosXData xdata;
    bool updatable = false;
};

}  // namespace tabulon
