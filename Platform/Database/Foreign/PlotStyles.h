// Plot styles are not used here, but other programs refuse a drawing whose layers do not name one.
#pragma once

#include "Platform/Database/ObjectId.h"

// Gives a drawing that has no dictionary of plot styles one with the style "Normal".
void AddPlotStyles(GcDbDatabase& database);

// Null when the drawing has none.
GcDbObjectId DefaultPlotStyle(const GcDbDatabase& database);
