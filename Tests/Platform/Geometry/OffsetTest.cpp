/*
 * Checks parallel offsets of paths made of lines and arcs. A positive distance goes to the right
 * of the direction of travel, which is outwards for a counter-clockwise outline and inwards for a
 * clockwise one. One outline may yield a single result, several, or none, so the closed cases
 * compare the list of areas that come back. Random outlines then test the property that defines an
 * offset: no point of it is nearer to the source than the distance.
 */
#include <random>

#include "Platform/Geometry/Offset.h"
#include "Tests/Support/GeometryMatchers.h"

namespace {

const GcGePath2d kRoom = GcGePath2d::polygon({{0, 0}, {40, 0}, {40, 30}, {0, 30}});

// Two rooms of 20 by 20, joined by a passage 4 wide.
const GcGePath2d kDumbbell = GcGePath2d::polygon(
    {{0, 0}, {20, 0}, {20, 8}, {30, 8}, {30, 0}, {50, 0}, {50, 20}, {30, 20}, {30, 12}, {20, 12}, {20, 20}, {0, 20}});

// The hard cases are those where parts disappear. A rectangle 30 high offset inwards by 15 shrinks
// to a line and gives nothing, and by 100 it must not come back turned inside out. A fillet of
// radius 1 cannot shrink by 5, so its neighbours meet in a corner. The passage 4 wide closes at 2
// and leaves two separate rooms, while offsetting outwards by 6 fills notches 10 wide.
TEST(Offset, OfClosedOutlines) {
    const struct {
        const char* what;
        GcGePath2d path;
        double distance;
        // One area for each expected result, in the order of the results; an empty list means that
        // nothing may remain.
        std::vector<double> areas;
    } cases[] = {
        {"inwards", kRoom, -2, {36 * 26}},
        {"outwards, with sharp corners", kRoom, 2, {44 * 34}},
        {"clockwise", kRoom.reversed(), 2, {36 * 26}},
        {"by nothing", kRoom, 0, {1200}},
        {"to a line", kRoom, -15, {}},
        {"past the far wall", kRoom, -100, {}},
        {"open, with ends that meet", {{{{0, 30}}, {{0, 0}}, {{40, 0}}, {{40, 30}}, {{0, 30}}}}, -2, {36 * 26}},
        {"L-shaped", GcGePath2d::polygon({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}), -1, {324 - 100}},
        {"a chamfer vanishes", GcGePath2d::polygon({{0, 0}, {39, 0}, {40, 1}, {40, 30}, {0, 30}}), -5, {30 * 20}},
        {"a fillet vanishes",
         {{{{0, 0}}, {{39, 0}, std::tan(kPi / 8)}, {{40, 1}}, {{40, 30}}, {{0, 30}}}, true},
         -5,
         {30 * 20}},
        {"a passage narrows", kDumbbell, -1, {2 * 18 * 18 + 12 * 2}},
        {"a passage closes exactly", kDumbbell, -2, {16 * 16, 16 * 16}},
        {"a passage closes", kDumbbell, -3, {14 * 14, 14 * 14}},
        {"notches fill up", kDumbbell, 6, {62 * 32}},
        {"a circle", GcGePath2d::circle({}, 5), -1, {16 * kPi}},
        {"a circle vanishes", GcGePath2d::circle({}, 5), -6, {}},
        {"a slot", {{{{0, 0}}, {{10, 0}, 1}, {{10, 10}}, {{0, 10}, 1}}, true}, -1, {80 + 16 * kPi}},
    };
    for (const auto& [what, path, distance, areas] : cases) {
        std::vector<double> found;
        for (const GcGePath2d& result : OffsetPath(path, distance)) {
            EXPECT_TRUE(result.closed) << what;
            // The sign only tells the direction of the outline, which may run either way here.
            found.push_back(std::abs(result.signedArea()));
        }
        EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(1e-6), areas)) << what;
    }
}

// Trimming and joining must not leave doubled points or points in the middle of a straight side.
TEST(Offset, LeavesNoSpareVertices) {
    EXPECT_EQ(OffsetPath(kRoom, 2).at(0).vertices.size(), 4);
    EXPECT_EQ(OffsetPath(kRoom, -2).at(0).vertices.size(), 4);
}

TEST(Offset, OfAnOpenPath) {
    const GcGePath2d corner{{{{0, 0}}, {{10, 0}}, {{10, 10}}}};
    // On the outer side of the turn the lines are extended to a sharp corner at (11, -1), on the
    // inner side they are cut back to (9, 1). The free ends only move sideways and are not
    // lengthened.
    EXPECT_THAT(OffsetPath(corner, 1).at(0).flattened(), testing::ElementsAre(IsAt(0, -1), IsAt(11, -1), IsAt(11, 10)));
    EXPECT_THAT(OffsetPath(corner, -1).at(0).flattened(), testing::ElementsAre(IsAt(0, 1), IsAt(9, 1), IsAt(9, 10)));
}

TEST(Offset, KeepsItsDistanceFromRaggedOutlinesFarFromTheOrigin) {
    // The seed is fixed and the generator's sequence is laid down by the C++ standard. Numbers are
    // scaled by hand because the results of the standard distributions may differ between
    // libraries.
    std::mt19937 random(1);
    const auto between = [&](double low, double high) { return low + (high - low) * (random() % 1000) / 1000; };
    // Coordinates in the millions leave fewer digits for the fraction, hence the looser tolerance
    // of 1e-4 below.
    const GcGePoint2d center(2e6, -5e5);
    for (int round = 0; round < 200; ++round) {
        GcGePath2d outline{{}, true};
        // The corners go round the center in steps of 30 degrees, so the outline is ragged but
        // never crosses itself, and it is counter-clockwise.
        for (int i = 0; i < 12; ++i)
            outline.vertices.push_back({center + GcGeVector2d::polar(i * kTwoPi / 12, between(3000, 6000)),
                                        i % 3 == 0 ? between(-0.2, 0.2) : 0});
        // Even rounds go outwards and odd ones inwards. The corners are at least 3000 from the
        // center, so even 1500 inwards leaves a result around it.
        const double distance = between(20, 1500) * (round % 2 == 0 ? 1 : -1);
        const std::vector<GcGePath2d> results = OffsetPath(outline, distance);
        ASSERT_FALSE(results.empty()) << round;
        EXPECT_TRUE(results.front().contains(center)) << round;
        for (const GcGePoint2d& point : results.front().flattened()) {
            ASSERT_GT(outline.distanceTo(point), std::abs(distance) - 1e-4) << round;
            ASSERT_EQ(outline.contains(point), distance < 0) << round;
        }
    }
}

}  // namespace
