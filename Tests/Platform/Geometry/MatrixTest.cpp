/*
 * Checks the vector and matrix arithmetic that the other geometry rests on, using small whole
 * numbers. Matrices act on column vectors, so the rightmost factor of a product is applied first,
 * and points are translated while vectors are not. On top of that come the two frames tied to a
 * plane's normal: the conversion between plane and world coordinates, and the description of what
 * a transformation does to a planar entity.
 */
#include "Platform/Geometry/Matrix.h"
#include "Platform/Geometry/PlaneChange.h"
#include "Tests/Support/GeometryMatchers.h"

namespace {

TEST(Vector, AnglesAreSignedAboutAnAxis) {
    const GcGeVector3d east(2, 0), south(0, -3);
    EXPECT_DOUBLE_EQ(east.angleTo(south), kHalfPi);
    // Without an axis the angle is the smaller one between the two; with one it is counted
    // counter-clockwise as seen from the axis tip, so turning the axis round gives the rest of the
    // full turn.
    EXPECT_DOUBLE_EQ(east.angleTo(south, GcGeVector3d::kZAxis), 3 * kHalfPi);
    EXPECT_DOUBLE_EQ(east.angleTo(south, -GcGeVector3d::kZAxis), kHalfPi);
    EXPECT_EQ(east.perpVector(), GcGeVector3d::kYAxis);
    EXPECT_EQ(GcGeVector3d().normal(), GcGeVector3d());
    // Adding a full turn to so small a negative number rounds to exactly the full turn, which must
    // then become 0.
    EXPECT_EQ(NormalizeAngle(-1e-20), 0);
}

TEST(Matrix, ComposesRightToLeftAndInverts) {
    const GcGeMatrix3d matrix = GcGeMatrix3d::translation({10, 0}) *
                                GcGeMatrix3d::rotation(kHalfPi, GcGeVector3d::kZAxis, {1, 1}) *
                                GcGeMatrix3d::scaling(2, 3, 1);
    // Scaling gives (2, 3, 5), the quarter turn about (1, 1) gives (-1, 2, 5), and the shift gives
    // (9, 2, 5).
    EXPECT_EQ(matrix * GcGePoint3d(1, 1, 5), GcGePoint3d(9, 2, 5));
    EXPECT_EQ(matrix * GcGeVector3d(1, 0), GcGeVector3d(0, 2));
    EXPECT_EQ(matrix.inverse() * GcGePoint3d(9, 2, 5), GcGePoint3d(1, 1, 5));
    EXPECT_FALSE(matrix.isUniScaledOrtho());
    EXPECT_TRUE(GcGeMatrix3d::scaling(1, 0, 1).isSingular());
    // The determinant is only 1e-15, yet the matrix has an inverse, so a small scale alone must
    // not count as singular.
    EXPECT_FALSE(GcGeMatrix3d::scaling(1e-5).isSingular());
}

TEST(Matrix, PlanesFollowTheArbitraryAxisRule) {
    // For a normal close to world Z the plane's x axis is world Y cross the normal, here (-1, 0,
    // 0); for other normals it is world Z cross the normal.
    EXPECT_EQ(GcGeMatrix3d::planeToWorld({0, 0, -1}) * GcGePoint3d(1, 2, 3), GcGePoint3d(-1, 2, -3));
    EXPECT_EQ(GcGeMatrix3d::planeToWorld({1, 0, 0}) * GcGePoint3d(1, 2, 3), GcGePoint3d(3, 1, 2));
    EXPECT_EQ(GcGeMatrix3d::worldToPlane({1, 0, 0}) * GcGePoint3d(3, 1, 2), GcGePoint3d(1, 2, 3));
}

TEST(PlaneChange, AMirroredPlanStillFacesUp) {
    // The mirror plane stands upright at x = 5, so the normal keeps pointing up although the
    // handedness flips. The point (1, 1) is scaled to (2, 2) and mirrored to (8, 2).
    const PlaneChange change(GcGeMatrix3d::mirroring({5, 0}, {1, 0}) * GcGeMatrix3d::scaling(2), GcGeVector3d::kZAxis);
    EXPECT_TRUE(change.mirrors);
    EXPECT_TRUE(change.keepsCircles);
    EXPECT_EQ(change.normal, GcGeVector3d::kZAxis);
    EXPECT_DOUBLE_EQ(change.scale, 2);
    EXPECT_THAT(change.matrix * GcGePoint3d(1, 1), IsAt(8, 2));
}

}  // namespace
