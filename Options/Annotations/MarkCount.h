// For symbols that repeat a mark along a path.
#pragma once

#include <cmath>

namespace options {

// How many spacings fill the length best. 0 when the spacing is useless: zero, negative or absurdly small.
inline int CountSpacings(double length, double spacing) {
    constexpr double kMostMarks = 1e6;
    const double count = spacing > 0 ? std::trunc(length / spacing + 0.5) : 0;
    return count >= 1 && count <= kMostMarks ? static_cast<int>(count) : 0;
}

// A preview shows every n-th mark of a long row, to keep up with the cursor.
inline int PreviewStride(int count) {
    constexpr int kMostPreviewed = 2000;
    return count / kMostPreviewed + 1;
}

}  // namespace options
