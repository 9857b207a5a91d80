/*
 * Checks the search for closed loops, round a point by FindBoundary and among chosen curves by
 * FindLoops, and the area that EvenOddArea gives them. Results are compared by loop count and
 * area, so it does not matter where a loop starts or which way it runs.
 */
#include <gmock/gmock.h>

#include "Platform/Geometry/Boundary.h"

namespace {

GcGePath2d Line(double x1, double y1, double x2, double y2) {
    return {{{{x1, y1}}, {{x2, y2}}}};
}

GcGePath2d Box(double x1, double y1, double x2, double y2) {
    return GcGePath2d::polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

// Each wall runs past the corners of a room of 10 by 8, so the loop of area 80 has to be cut out
// at the crossings.
const std::vector<GcGePath2d> kOvershootingWalls{Line(-1, 0, 11, 0), Line(10, -1, 10, 9), Line(-1, 8, 11, 8),
                                                 Line(0, 9, 0, -1)};

TEST(Boundary, RoundAnInnerPoint) {
    const GcGePath2d room = Box(0, 0, 10, 8);
    // The point is 1,1 throughout. The partition at x = 4 leaves 4 * 8 = 32. A column is a second
    // loop and what lies inside it is ignored; a tie to the wall encloses nothing, so 80 - 4 = 76.
    // A column that touches the wall joins the outer loop.
    const struct {
        const char* what;
        std::vector<GcGePath2d> curves;
        size_t loops;
        double area;
    } cases[] = {
        {"overshooting walls", kOvershootingWalls, 1, 80},
        {"a gap", {Line(0, 0, 10, 0), Line(10, 0, 0, 8), Line(0, 8, 0, 0.01)}, 0, 0},
        {"nothing round the point", {Box(5, 5, 6, 6)}, 0, 0},
        {"a partition", {room, Line(4, 0, 4, 8)}, 1, 32},
        {"walls drawn twice", {room, room, Line(2, 0, 15, 0), Box(10, 2, 20, 5)}, 1, 80},
        {"a column", {room, GcGePath2d::circle({5, 4}, 1), GcGePath2d::circle({5, 4}, 0.5)}, 2, 80 - kPi},
        {"a column tied to the wall", {room, Box(4, 4, 6, 6), Line(5, 6, 5, 8), Line(8, 0, 8, 3)}, 2, 76},
        {"a column touching the wall", {room, GcGePath2d::circle({5, 2}, 2)}, 1, 80 - 4 * kPi},
        {"a corner cut off by a circle", {room, GcGePath2d::circle({0, 0}, 3)}, 1, 9 * kPi / 4},
        {"the centre of a circle", {GcGePath2d::circle({1, 1}, 2)}, 1, 4 * kPi},
    };
    for (const auto& [what, curves, loops, area] : cases) {
        const std::vector<GcGePath2d> found = FindBoundary(curves, {1, 1});
        EXPECT_EQ(found.size(), loops) << what;
        EXPECT_NEAR(EvenOddArea(found), area, 1e-6) << what;
    }
}

TEST(Boundary, OfChosenCurves) {
    std::vector<GcGePath2d> curves = kOvershootingWalls;
    curves.push_back(Box(0, 0, 2, 2));
    // This line closes nothing and adds no loop; the box inside the room takes 4 from its 80.
    curves.push_back(Line(20, 0, 30, 0));
    const std::vector<GcGePath2d> loops = FindLoops(curves);
    EXPECT_EQ(loops.size(), 2);
    EXPECT_NEAR(EvenOddArea(loops), 76, 1e-9);
}

TEST(Boundary, AreaAlternatesWhereLoopsNestOrCross) {
    EXPECT_NEAR(EvenOddArea({Box(0, 0, 10, 10), Box(1, 1, 9, 9), Box(2, 2, 3, 3)}), 100 - 64 + 1, 1e-9);
    // The overlap of area 1 is left out of both squares, 4 + 4 - 2 = 6, whatever their direction.
    EXPECT_NEAR(EvenOddArea({Box(0, 0, 2, 2), Box(1, 1, 3, 3).reversed()}), 6, 1e-9);
    // The outline crosses itself at 1,1 into two triangles of area 1, which add up although they
    // run in opposite directions.
    EXPECT_NEAR(EvenOddArea({GcGePath2d::polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}})}), 2, 1e-9);
}

}  // namespace
