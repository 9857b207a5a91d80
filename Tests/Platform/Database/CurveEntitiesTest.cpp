/*
 * Tests curve entities directly in memory, without running commands; a database is created just
 * where vertex objects or a multiline style are needed. The tests on copying and offsetting go
 * through a shared list of sample curves and compare points on the result with points computed
 * from the source, so they do not depend on the class or the parameters of the result. The others
 * check single shapes against coordinates worked out by hand.
 */
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Ellipse.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Entities/Spline.h"
#include "Tests/Support/GeometryMatchers.h"

using testing::ElementsAre;

namespace {

// A bulge is the tangent of a quarter of the arc's angle, positive for counterclockwise. Bulge 1
// bows out by half the chord, to (15, 5); -0.5 bows by 0.5 * 5 = 2.5, to (5, 7.5).
const GcGePath2d kBentPath{{{{0, 0}}, {{10, 0}, 1}, {{10, 10}, -0.5}, {{0, 10}}}};

// Builds new objects on every call, owned by the caller, so a test may change them freely. The
// first arc passes through angle zero, from 5.5 to 1, and the second has its normal reversed,
// which makes it run clockwise seen from above.
std::vector<std::unique_ptr<GcDbCurve>> OneOfEachCurve() {
    const GcGePoint3dArray points{{0, 0}, {4, 3}, {9, 1}, {12, -7}};
    std::vector<std::unique_ptr<GcDbCurve>> curves;
    curves.push_back(std::make_unique<GcDbLine>(points[1], points[2]));
    curves.push_back(std::make_unique<GcDbCircle>(points[1], 2));
    curves.push_back(std::make_unique<GcDbArc>(points[1], 2, 5.5, 1));
    curves.push_back(std::make_unique<GcDbArc>(points[1], 2, 0, 2, -GcGeVector3d::kZAxis));
    curves.push_back(std::make_unique<GcDbEllipse>(EllipseData{points[1], {3, 1}, 0.4, 0.5, 4}));
    curves.push_back(std::make_unique<GcDbPolyline>(kBentPath));
    auto old = std::make_unique<GcDb2dPolyline>(points);
    old->appendVertex({15, 7}, 0.7);
    old->appendVertex({15, 0});
    curves.push_back(std::move(old));
    curves.push_back(std::make_unique<GcDb3dPolyline>(points, true));
    curves.push_back(std::make_unique<GcDbSpline>(points));
    return curves;
}

TEST(CurveEntities, ATransformedCopyRunsThroughTheTransformedPoints) {
    const struct {
        GcGeMatrix3d matrix;
        double tolerance;
    } cases[] = {
        {GcGeMatrix3d::rotation(1, GcGeVector3d::kZAxis, {3, 4}) * GcGeMatrix3d::scaling(2.5), 1e-7},
        {GcGeMatrix3d::mirroring({1, 2}, {1, 3}), 1e-7},
        {GcGeMatrix3d::rotation(2, {1, 1, 0}, {0, 0, 5}), 1e-7},
        {GcGeMatrix3d::scaling(-1, 3, 1) * GcGeMatrix3d::rotation(0.4), 0.01},
    };
    for (const auto& [matrix, tolerance] : cases) {
        for (const auto& curve : OneOfEachCurve()) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(curve->dxfName())));
            const auto copy = curve->transformedCopy(matrix);
            ASSERT_TRUE(copy);
            for (const double share : {0.0, 0.3, 0.55, 0.9, 1.0}) {
                // Points are taken by share of the source's length, since the parameter ranges
                // differ between kinds of curve. The nearest point of the copy is compared, so the
                // copy may be divided up differently.
                const GcGePoint3d point = matrix * curve->pointAtParam(curve->paramAtDist(curve->length() * share));
                EXPECT_LT(copy->as<GcDbCurve>()->closestPointTo(point).distanceTo(point), tolerance) << share;
            }
            // Lengths are compared just under uniform scaling; otherwise the change depends on the
            // direction of each piece.
            if (matrix.isUniScaledOrtho()) {
                EXPECT_NEAR(copy->as<GcDbCurve>()->length(), curve->length() * matrix.scale(), 1e-6);
            }
        }
    }
}

TEST(CurveEntities, RoundShapesRefuseToBeStretchedInPlace) {
    GcDbCircle circle({1, 1}, 2);
    GcDbPolyline polyline(kBentPath);
    EXPECT_EQ(circle.transformBy(GcGeMatrix3d::scaling(1, 2, 1)), eCannotScaleNonUniformly);
    EXPECT_EQ(polyline.transformBy(GcGeMatrix3d::scaling(1, 2, 1)), eCannotScaleNonUniformly);
    EXPECT_THAT(circle.center(), IsAt(1, 1));
    // Equal factors within the circle's plane are enough; the different one along Z does no harm.
    EXPECT_EQ(circle.transformBy(GcGeMatrix3d::scaling(2, 2, 1)), eOk);
    EXPECT_DOUBLE_EQ(circle.radius(), 4);
}

TEST(CurveEntities, APositiveOffsetGoesToTheRight) {
    for (const auto& curve : OneOfEachCurve()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(curve->dxfName())));
        curve->setColorIndex(3);
        const double param = curve->paramAtDist(curve->length() * 0.1);
        // Tangent cross normal points right: (1, 0, 0) x (0, 0, 1) = (0, -1, 0). The derivative is
        // not of unit length, so the product is normalized. An offset to the wrong side would miss
        // by about 0.2, far beyond the 0.01 allowed.
        const GcGeVector3d right = curve->firstDerivAtParam(param).crossProduct(curve->normal()).normal();
        const GcGePoint3d expected = curve->pointAtParam(param) + right * 0.1;
        const EntityList results = curve->offsetCurves(0.1);
        ASSERT_FALSE(results.empty());
        EXPECT_LT(results.front()->as<GcDbCurve>()->closestPointTo(expected).distanceTo(expected), 0.01);
        EXPECT_EQ(results.front()->colorIndex(), 3);
    }
}

TEST(CurveEntities, APolylineExplodesIntoLinesAndUprightArcs) {
    const EntityList pieces = GcDbPolyline(kBentPath).explode();
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_TRUE(pieces[0]->isKindOf<GcDbLine>());
    EXPECT_THAT(pieces[1]->gripPoints(), ElementsAre(IsAt(10, 0), IsAt(15, 5), IsAt(10, 10), IsAt(10, 5)));
    // The segment ran clockwise from (10, 10) to (0, 10). To keep its normal upright the arc swaps
    // its ends and starts at (0, 10). The last grip is the centre, 6.25 from both.
    EXPECT_THAT(pieces[2]->gripPoints(), ElementsAre(IsAt(0, 10), IsAt(5, 7.5), IsAt(10, 10), IsAt(5, 13.75)));
    EXPECT_EQ(pieces[2]->as<GcDbArc>()->normal(), GcGeVector3d::kZAxis);
}

TEST(CurveEntities, WidthsCountInTheExtentsAndSurviveEditing) {
    GcDbPolyline frame(GcGePath2d::polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    frame.setConstantWidth(2);
    EXPECT_THAT(frame.geomExtents()->minPoint(), IsAt(-1, -1));
    EXPECT_EQ(frame.addVertexAt(1, {5, 0}, 0, 6, 0), eOk);
    // The new vertex at (5, 0) starts 6 wide and so reaches 3 below the axis, while the left edge
    // keeps its half width of 1.
    EXPECT_THAT(frame.geomExtents()->minPoint(), IsAt(-1, -3));
    EXPECT_EQ(frame.addVertexAt(9, {}), eInvalidIndex);
}

TEST(CurveEntities, AnArcFollowsItsGripAcrossTheChord) {
    GcDbArc arc({0, 0}, 5, 0, kPi);
    // The second argument is an offset: the middle grip goes from (0, 5) to (0, -5). The arc still
    // runs counterclockwise, so its start and end change places.
    arc.moveGripPoint(1, {0, -10});
    EXPECT_THAT(arc.gripPoints(), ElementsAre(IsAt(-5, 0), IsAt(0, -5), IsAt(5, 0), IsAt(0, 0)));
}

TEST(CurveEntities, TheVerticesOfAnOldPolylineAreObjects) {
    GcDbDatabase database;
    const auto polyline =
        database.appendToCurrentSpace(std::make_unique<GcDb2dPolyline>(GcGePoint3dArray{{0, 0}, {3, 0}, {3, 4}}));
    // The vertices have ids of their own once the polyline is in a database. Moving one through
    // its id must show in the polyline, whose length becomes 5 + 7 = 12.
    Open<GcDb2dVertex>(polyline->vertexIds().at(0), kForWrite)->setPosition({-2, 0});
    polyline->setVertexPoint(2, {3, 7});
    polyline->transformBy(GcGeMatrix3d::translation({1, 0, 2}));
    EXPECT_THAT(polyline->vertexPoints(),
                ElementsAre(GcGePoint3d(-1, 0, 2), GcGePoint3d(4, 0, 2), GcGePoint3d(4, 7, 2)));
    EXPECT_DOUBLE_EQ(polyline->length(), 12);
}

TEST(Mline, KeepsItsWidthRoundCornersAndGetsAStyle) {
    GcDbDatabase database;
    const auto mline =
        database.appendToCurrentSpace(std::make_unique<GcDbMline>(GcGePoint3dArray{{0, 0}, {10, 0}, {10, 5}}, 2));
    EXPECT_EQ(mline->data().styleId, StandardMlineStyle(database));
    // The grip moves by an offset too, so the last vertex goes from (10, 5) to (10, 10).
    mline->moveGripPoint(2, {0, 5});
    const EntityList lines = mline->explode();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_THAT(lines[0]->as<GcDbLine>()->endPoint(), IsAt(10, 0));
    // The second line runs 2 to the right of the axis. At the corner both offsets add up, giving
    // (10 + 2, 0 - 2), which keeps the spacing at 2 on either side of the bend.
    EXPECT_THAT(lines[1]->as<GcDbLine>()->endPoint(), IsAt(12, -2));
    EXPECT_THAT(lines[3]->as<GcDbLine>()->endPoint(), IsAt(12, 10));
}

}  // namespace
