// Puts results into the drawing.
#pragma once

#include "Platform/Database/ObjectId.h"
#include "Shared/Foundation/Conventions.h"

namespace calculator {

class CDialogSText;

struct TextSettings {
    double height = 3;  // on paper
    double widthFactor = kFromTextStyle;
    double oblique = kFromTextStyle;
    GcDbObjectId styleId;
};

// Does what the confirmed result dialog says. Returns the text that shows the result; null when there is none.
GcDbObjectId PlaceResult(const CDialogSText& result, const TextSettings& settings);

// Lets the user place two columns of texts: names and values.
void PlaceResultRows(const std::vector<std::pair<std::wstring, std::wstring>>& rows, const TextSettings& settings);

}  // namespace calculator
