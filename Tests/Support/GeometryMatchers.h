// Comparing points in tests, with readable failure messages.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "Platform/Geometry/Point.h"

inline void PrintTo(const GcGePoint2d& p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(const GcGePoint3d& p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ", " << p.z << ')';
}

inline void PrintTo(const GcGeVector3d& v, std::ostream* out) {
    *out << '<' << v.x << ", " << v.y << ", " << v.z << '>';
}

// A point or a vector at this place of the plan, give or take rounding.
MATCHER_P2(IsAt, x, y, "") {
    return std::hypot(arg.x - x, arg.y - y) < 1e-6;
}
