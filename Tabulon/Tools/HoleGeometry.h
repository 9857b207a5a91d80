// The outline of a rectangular opening in a wall or a slab, from the points the user gives. Points are in the UCS.
#pragma once

#include <optional>
#include <string>

#include "Platform/Geometry/Point.h"

namespace tabulon {

struct HoleParams {
    bool enlarge = true;  // each side moves out by the margin; in a slab along the direction too
    double margin = 50;
    bool axis = false;  // the two points are the ends of the axis
    double diameter = 300;
    bool slab = false;  // else a wall
};

// A rectangle with its corners in the order of its outline.
struct HoleOutline {
    GcGePoint3d a, c, b, d;

    int Width() const;   // across the direction, to the nearest 10
    int Length() const;  // along it
    GcGePoint3d Centre() const { return a + (b - a) / 2; }
};

// In axis mode the direction point is not used. Nothing when the points give no direction.
std::optional<HoleOutline> MakeHoleOutline(const GcGePoint3d& first, const GcGePoint3d& second,
                                           const GcGePoint3d& direction, const HoleParams& params);

int RoundToTen(double size);

// The texts of the leader: "400x500(h)" in a wall, "300x300" in a slab, and "Отметка низа ..." for a wall with a level.
struct HoleTexts {
    std::wstring top;
    std::wstring bottom;
};
HoleTexts MakeHoleTexts(const HoleOutline& outline, bool slab, std::wstring_view height, std::wstring_view level);

}  // namespace tabulon
