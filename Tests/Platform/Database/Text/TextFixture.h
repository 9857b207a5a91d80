// A drawing for the tests of texts, fields and dimensions, and measures read off the font file.
#pragma once

#include <gtest/gtest.h>

#include "Platform/Database/Database.h"

// Advances in capital heights: the capitals of the font are 1510 units tall.
inline constexpr double kEnWidth = 1238.0 / 1510;  // the Cyrillic "Н"
inline constexpr double kBlankWidth = 890.0 / 1510;
inline constexpr double kDiameterWidth = 1368.0 / 1510;

inline testing::AssertionResult IsAt(const GcGePoint3d& point, double x, double y) {
    if (point.isEqualTo({x, y}, 1e-8)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is at " << point.x << ", " << point.y << ", not " << x << ", " << y;
}

class TextFixture : public testing::Test {
protected:
    template <class T>
    GcDbObjectId Add(std::unique_ptr<T> entity) {
        return database.appendToCurrentSpace(std::move(entity)).id();
    }

    GcDbDatabase database;
};
