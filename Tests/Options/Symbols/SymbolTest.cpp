/*
 * Runs the commands for hole marks, brackets, loads and supports and compares grip points and end
 * points with coordinates worked out by hand. Sizes follow the factor in control 253, which stays
 * in force for later runs of the same test, as do the other settings.
 */
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Entities/Text.h"
#include "Tests/Support/HostTest.h"

namespace {

using testing::Contains;

struct Symbol : HostTest {
    Symbol() : HostTest({kMainModule}) {}
};

TEST_F(Symbol, TheHoleMarkPointsIntoTheSmallerAngle) {
    const double root = std::sqrt(0.5);
    Run(L"OTV_QN\n0,10\n0,0\n30,0");
    EXPECT_THAT(One<GcDbSolid>().gripPoints(), Contains(IsAt(4 * root, 4 * root)));

    // The point given before P is kept, so two more complete the angle. Its legs point left and
    // down, and the bisector runs into the lower left quarter, where the solid has a point 40 from
    // the corner.
    Run(L"OTV_QN\n-10,0\nP\n:click 247\n:set 253 2\n:click 1\n0,0\n0,-30");
    EXPECT_THAT(Last<GcDbSolid>().gripPoints(), Contains(IsAt(-40 * root, -40 * root)));
}

TEST_F(Symbol, TheBracketBowsToItsSideAndNeedsFourScaledRadii) {
    Run(L"SKOB_QN\n:set 263 n=3\n:set 253 2\n:click 1\n100,0\n0,0\n50,9");
    // The radius is 4 * 2 = 8, so the bracket turns at x = 92 and x = 8, and its tip stands at
    // 14.4 with the text 3 above.
    EXPECT_THAT(One<GcDbPolyline>().gripPoints(), ElementsAre(IsAt(100, 0), IsAt(92, 8), IsAt(58, 8), IsAt(50, 14.4),
                                                              IsAt(42, 8), IsAt(8, 8), IsAt(0, 0)));
    EXPECT_THAT(One<GcDbText>().alignmentPoint(), IsAt(50, 17.4));
    EXPECT_NEAR(One<GcDbText>().rotation(), 0, 1e-9);

    // Four radii of 8 need a length of 32; at 31 a plain line is drawn instead.
    Run(L"SKOB_QN\n:click 1\n0,50\n31,50\n9,60");
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(31, 50));
}

TEST_F(Symbol, Loads) {
    Run(L"RASHEMA_QN\n:click 1\n5,5\n9,5");
    EXPECT_THAT(One<GcDbPolyline>().gripPoints(), ElementsAre(IsAt(5, 5), IsAt(5, 9), IsAt(5, 15)));

    // "P" changes the kind. A length of 7.5 takes two spacings of 5.
    Run(L"NEW\nRASHEMA_QN\n:click 1\nP\n:click 275\n:click 1\n0,0\n7.5,0\n3,-3");
    ASSERT_EQ(Count<GcDbPolyline>(), 3u);
    EXPECT_THAT(All<GcDbPolyline>()[1]->gripPoints(), ElementsAre(IsAt(3.75, 0), IsAt(3.75, -2), IsAt(3.75, -5)));
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(7.5, -5));

    Run(L"RASHEMA_QN\n:set 226 0\n:click 1\n0,50\n30,50\n3,60");
    // With 0 in control 226 the last polyline stands at the first point, not at x = 30.
    EXPECT_THAT(Last<GcDbPolyline>().gripPoints().back(), IsAt(0, 55));
}

TEST_F(Symbol, Supports) {
    Run(L"RASHEMA_QN\n:click 277\n:check 282 1\n:set 253 10\n:click 1\n100,100\n100,200");
    const auto& support = One<GcDbBlockReference>();
    EXPECT_THAT(support.position(), IsAt(100, 100));
    // The block's geometry runs along its own x axis although the picked direction is vertical.
    // The line's y is 40 * tan 30° = 40 / sqrt(3), about 23.09.
    EXPECT_THAT(One<GcDbCircle>(support.blockTableRecord()).center(), IsAt(7.5, 0));
    EXPECT_THAT(All<GcDbLine>(support.blockTableRecord()).at(0)->startPoint(), IsAt(65, 40 / std::sqrt(3)));

    Run(L"RASHEMA_QN\n:click 278\n:check 282 0\n:click 1\n0,0\n5,0");
    ASSERT_EQ(Count<GcDbLine>(), 5u);
    EXPECT_THAT(All<GcDbLine>()[1]->endPoint(), IsAt(-20, 30));
}

}  // namespace
