/*
 * Pins down the geometry of curves with figures that can be worked out by hand: single arcs and
 * lines, chains of them lying in a plane in space, closed outlines, ellipses and NURBS curves. A
 * flat path becomes a chain once it is given a normal and an elevation, and an ellipse arc turns
 * into a chain before it is intersected. Parameters along a path or chain count its segments, so
 * 1.5 is the middle of the second one. Cases that have no answer, such as parallel lines, come
 * back empty and are checked beside those that have one.
 */
#include "Platform/Geometry/Chain.h"
#include "Platform/Geometry/Intersection.h"
#include "Platform/Geometry/Nurbs.h"
#include "Tests/Support/GeometryMatchers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kClose = 1e-8;

// A bulge is the tangent of a quarter of the arc's sweep, so 1 is a half circle, and a positive
// one runs counter-clockwise. From (0, 0) to (10, 0) it therefore passes below the chord, through
// (5, -5).
TEST(Segment, APositiveBulgeBendsToTheRight) {
    const GcGeSegment2d half{{0, 0}, {10, 0}, 1};
    EXPECT_THAT(half.pointAt(0.5), IsAt(5, -5));
    EXPECT_THAT(half.tangentAt(0), IsAt(0, -1));
    EXPECT_NEAR(half.length(), 5 * kPi, kClose);
    EXPECT_THAT(half.extents().minPoint(), IsAt(0, -5));
    EXPECT_THAT(half.extents().maxPoint(), IsAt(10, 0));
    // The point lies on the side away from the arc, so an end is nearest: (10, 0) at about 9.8
    // rather than (0, 0) at about 10.8.
    EXPECT_EQ(half.closestParam({6, 9}), 1);
    EXPECT_THAT(half.slice(0.5, 1).center(), IsAt(5, 0));
}

TEST(Arc, ThroughThreePoints) {
    const auto arc = GcGeCircArc2d::through({0, 0}, {5, 5}, {10, 0});
    ASSERT_TRUE(arc);
    EXPECT_THAT(arc->center, IsAt(5, 0));
    EXPECT_NEAR(arc->bulge(), -1, kClose);
    // The middle point decides which way round the arc goes. From angle 0 through 180 to 270
    // degrees about (1.5, 1) is three quarters of a turn, not the short quarter.
    const auto major = GcGeCircArc2d::through({3, 1}, {0, 1}, {1.5, -0.5});
    EXPECT_THAT(major->center, IsAt(1.5, 1));
    EXPECT_NEAR(major->sweep, 3 * kHalfPi, kClose);
    // Points in a row, or two that coincide, define no circle.
    EXPECT_FALSE(GcGeCircArc2d::through({0, 0}, {20, 0}, {10, 0}));
    EXPECT_FALSE(GcGeCircArc2d::through({0, 0}, {0, 0}, {10, 0}));
}

TEST(Intersection, OfLinesWithoutEnds) {
    const GcGeLine3d line{{0, 3}, {1, 0}};
    EXPECT_THAT(*line.intersectWith(GcGeLine3d::through({-9, 0}, {-8, 1})), IsAt(-6, 3));
    // Parallel lines have no crossing, even when they point in opposite directions; the next pair
    // cross in plan but lie at different heights.
    EXPECT_FALSE(line.intersectWith(GcGeLine3d{{0, 4}, {-2, 0}}));
    EXPECT_FALSE(line.intersectWith(GcGeLine3d{{0, 0, 1}, {0, 1}}));
}

TEST(Chain, IntersectsInOrderAndOnlyInSpace) {
    const GcGeChain3d circle = GcGeEllipArc3d::circular({}, GcGeVector3d::kZAxis, 5).toChain();
    // Runs from right to left, so the crossings are expected in that order and not in the
    // circle's. Its last point only touches the circle at (-5, 0) and is still reported, once.
    const GcGeChain3d zigzag(GcGePoint3dArray{{9, 3}, {-9, 3}, {-9, 0}, {-5, 0}});
    EXPECT_THAT(zigzag.intersectWith(circle), ElementsAre(IsAt(4, 3), IsAt(-4, 3), IsAt(-5, 0)));
    EXPECT_THAT(circle.intersectWith(GcGeEllipArc3d::circular({8, 0}, -GcGeVector3d::kZAxis, 5).toChain()),
                ElementsAre(IsAt(4, 3), IsAt(4, -3)));
    EXPECT_THAT(GcGeChain3d(GcGePoint3dArray{{9, 3, 1}, {-9, 3, 1}}).intersectWith(circle), IsEmpty());
}

TEST(Chain, MeasuresBulgesInATiltedPlane) {
    const GcGePath2d path{{{{0, 0}}, {{10, 0}, 1}, {{10, 10}}, {{0, 10}}}, true};
    // With the X axis as the normal, the path's x becomes world Y, its y becomes world Z, and the
    // elevation 7 becomes world X. The middle of the bulged side, (15, 5) in the path, is thus (7,
    // 15, 5).
    const GcGeChain3d chain(path, GcGeVector3d::kXAxis, 7);
    EXPECT_NEAR(chain.length(), 30 + 5 * kPi, kClose);
    EXPECT_NEAR(chain.area(), 100 + 12.5 * kPi, kClose);
    EXPECT_EQ(chain.pointAt(1.5), GcGePoint3d(7, 15, 5));
    EXPECT_NEAR(chain.closestParam({0, 40, 5}), 1.5, kClose);
    EXPECT_NEAR(chain.paramAtDist(10 + 2.5 * kPi), 1.5, kClose);
    // The start of a closed chain is also its end; the lower parameter wins.
    EXPECT_EQ(chain.closestParam({7, 0, 0}), 0);
    EXPECT_EQ(chain.extents().maxPoint(), GcGePoint3d(7, 15, 10));
}

TEST(Path, ContainsPointsOnTheChordsOfItsArcs) {
    const GcGePath2d circle = GcGePath2d::circle({1, 1}, 2);
    EXPECT_TRUE(circle.contains({1, 1}));
    EXPECT_TRUE(circle.reversed().contains({2, 1}));
    EXPECT_FALSE(circle.contains({-4, 1}));
    // The bulge of -1 cuts a half disc of radius 5 about (10, 5) out of the square. The point (4,
    // 5) is 6 away from that centre and stays inside, (6, 5) is only 4 away, and (10, 5) lies on
    // the chord itself.
    const GcGePath2d bitten{{{{0, 0}}, {{10, 0}, -1}, {{10, 10}}, {{0, 10}}}, true};
    EXPECT_TRUE(bitten.contains({4, 5}));
    EXPECT_FALSE(bitten.contains({6, 5}));
    EXPECT_FALSE(bitten.contains({10, 5}));
}

TEST(EllipArc, MeasuresAndFindsItsAxesAfterAShear) {
    const GcGeEllipArc3d ellipse({}, {2, 0}, {0, 1});
    EXPECT_NEAR(ellipse.length(), 9.688448220547675, kClose);
    EXPECT_THAT(ellipse.pointAt(ellipse.closestParam({0, -4})), IsAt(0, -1));

    // These axes are not perpendicular. The ellipse they span has the golden ratio as its longer
    // half-axis, and the arc must still end at the same point although its parameters are counted
    // from other axes.
    const GcGeEllipArc3d sheared({}, {1, 0}, {1, 1}, 0.3, 2);
    const GcGeEllipArc3d axial = sheared.onPrincipalAxes();
    EXPECT_NEAR(axial.xAxis().length(), std::numbers::phi, kClose);
    EXPECT_NEAR(axial.xAxis().dotProduct(axial.yAxis()), 0, kClose);
    EXPECT_EQ(axial.pointAt(axial.endParam()), sheared.pointAt(sheared.endParam()));
}

TEST(Nurbs, WeightsMakeAnExactQuarterCircle) {
    const GcGeNurbCurve3d curve(2, {{1, 0}, {1, 1}, {0, 1}}, {0, 0, 0, 1, 1, 1}, {1, std::sqrt(0.5), 1});
    EXPECT_NEAR(curve.pointAt(0.3).asVector().length(), 1, kClose);
    EXPECT_NEAR(curve.length(), kHalfPi, kClose);
    // An open curve is closed by its chord to give an area: a quarter disc less the triangle under
    // the chord.
    EXPECT_NEAR(curve.area(), kPi / 4 - 0.5, kClose);
}

TEST(Nurbs, RunsThroughItsFitPoints) {
    // The repeated point makes a span of no length, which must not divide by zero or put a kink in
    // the curve.
    const GcGePoint3dArray points{{0, 0}, {3, 4}, {3, 4}, {9, 1}, {12, 8}};
    const GcGeNurbCurve3d curve = GcGeNurbCurve3d::through(points, {0, 2});
    for (const GcGePoint3d& point : points)
        EXPECT_THAT(curve.pointAt(curve.closestParam(point)), IsAt(point.x, point.y));
    EXPECT_THAT(curve.derivativeAt(0), IsAt(0, 1));
    // 5 is the distance from (0, 0) to (3, 4), so this compares the direction just before the
    // repeated point with that at it.
    EXPECT_TRUE(curve.derivativeAt(5 - 1e-9).isEqualTo(curve.derivativeAt(5), 1e-6));
}

TEST(Nurbs, RepairsDamagedData) {
    // The degree is too high for two points, the knots are too few and descend, and the weights
    // are not positive; what remains usable is the straight line of length 5.
    EXPECT_NEAR(GcGeNurbCurve3d(7, {{0, 0}, {3, 4}}, {5, 1}, {0, -1}).length(), 5, kClose);
    EXPECT_EQ(GcGeNurbCurve3d(3, {}).length(), 0);
}

}  // namespace
