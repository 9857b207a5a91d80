/*
 * Runs the commands that bend, straighten, add and delete polyline vertices on one 100 by 100
 * rectangle, and checks its bulges and vertex order, also after a drag ended with Esc.
 */
#include "Tests/Calculator/CalculatorTest.h"

namespace {

struct VertexCommands : CalculatorTest {
    VertexCommands() { AddRectangle(0, 0, 100, 100); }
    static const GcDbPolyline& Polyline() { return One<GcDbPolyline>(); }
};

TEST_F(VertexCommands, BendAndStraightenASegment) {
    Run(L"L2A_QN\n30,0\n50,50");
    // The arc from (0,0) over (50,50) to (100,0) is a half circle: tan(180°/4) = 1, negative
    // because it runs clockwise.
    EXPECT_NEAR(Polyline().bulgeAt(0), -1, 1e-9);

    Run(L"L2A_QN\n50,50\n:move 50,-20\n:key Esc");
    EXPECT_NEAR(Polyline().bulgeAt(0), -1, 1e-9);
    EXPECT_TRUE(Polyline().isVisible());

    Run(L"A2L_QN\n50,50");
    EXPECT_EQ(Polyline().bulgeAt(0), 0);
}

TEST_F(VertexCommands, AddAVertexAtTheDraggedOrThePickedPoint) {
    Run(L"ADDV_QN\n0,40\n-20,50\nADDV_QN\n100,30\n:move 150,30\n:key Esc");
    EXPECT_THAT(Polyline().gripPoints(),
                ElementsAre(IsAt(-20, 50), IsAt(0, 0), IsAt(100, 0), IsAt(100, 30), IsAt(100, 100), IsAt(0, 100)));
}

TEST_F(VertexCommands, DeleteTheNearerVertexWhileMoreThanTwoAreLeft) {
    Run(L"DELV_QN\n100,100");
    EXPECT_EQ(Polyline().numVerts(), 4u);

    // 0,20 is nearest to (0,0). 100,50 lies midway, and the tie goes to (100,0).
    Run(L"DELV_QN\n0,20\nDELV_QN\n100,50");
    EXPECT_THAT(Polyline().gripPoints(), ElementsAre(IsAt(100, 100), IsAt(0, 100)));
    EXPECT_THAT(Run(L"DELV_QN\n30,100"), HasSubstr(L"Нет вершин для удаления."));
    EXPECT_THAT(Run(L"DELV_QN\n500,500"), HasSubstr(L"Полилиния не выбрана."));
}

}  // namespace
