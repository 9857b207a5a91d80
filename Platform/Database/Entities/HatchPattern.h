// Hatch patterns: families of parallel, possibly dashed lines, and the strokes they leave inside a boundary.
#pragma once

#include <optional>
#include <string_view>

#include "Platform/Geometry/Segment.h"

inline constexpr std::wstring_view kSolidPattern = L"SOLID";

// One family, already turned and scaled, in the coordinates of the hatch's plane.
struct HatchPatternLine {
    double angle = 0;
    GcGePoint2d base;
    GcGeVector2d offset;         // from one line to the next
    std::vector<double> dashes;  // a gap is negative, a dot is zero; none for a continuous line
};

using HatchPattern = std::vector<HatchPatternLine>;

// The built-in patterns are ANSI31, ANSI37, LINE and NET, in millimetres. None for any other name.
std::optional<HatchPattern> PredefinedPattern(std::wstring_view name, double angle, double scale);

// The strokes within an odd number of the polygons; none when there would be too many to draw.
std::optional<std::vector<GcGeSegment2d>> PatternStrokes(const HatchPattern& pattern,
                                                         const std::vector<GcGePoint2dArray>& polygons);
