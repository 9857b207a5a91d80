// The geometry of dimensions: what they measure, and the lines, arrowheads and text that show it. Everything here lies
// in the XY plane; GcDbDimension brings its points there first.
#pragma once

#include "Platform/Database/Entities/Dimension.h"

bool IsAngular(DimensionKind kind);

// A length in drawing units, or an angle in radians.
double MeasureDimension(const DimensionData& dimension);

struct DimensionShape {
    EntityList parts;             // their properties follow the dimension's, unless the variables say otherwise
    GcGePoint3d definitionPoint;  // that of a linear dimension is moved onto its second extension line
    GcGePoint3d textPosition;
};

DimensionShape ShapeDimension(const DimensionData& dimension, const DimVars& vars, const std::wstring& text);
