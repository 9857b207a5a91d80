/*
 * Types drawing commands at the prompt and inspects the entities they leave. Some scripts come
 * from a person and others from a program, through gcedCommand or Lisp, because a command may end
 * differently for each. A space enters an answer as a line break does, so a doubled break is an
 * Enter on its own.
 */
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Entities/Xline.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/SystemVariables.h"
#include "Tests/Support/HostTest.h"

namespace {

using DrawCommands = HostTest;

TEST_F(DrawCommands, LineUndoesASegmentAndCloses) {
    // The Cyrillic о undoes 99,99, so @0,5 counts from (10, 0) and gives (10, 5); _c then draws
    // the third side back to the start.
    Run(L"LINE 0,0 10,0 99,99 о @0,5 _c");
    ASSERT_EQ(Count<GcDbLine>(), 3u);
    EXPECT_THAT(Last<GcDbLine>().startPoint(), IsAt(10, 5));
    EXPECT_THAT(Last<GcDbLine>().endPoint(), IsAt(0, 0));
}

TEST_F(DrawCommands, PolylineKeepsItsWidthAndSurvivesEsc) {
    // Widths 0 and 2 taper the first segment, and the next one starts at the width where it ended.
    // Esc keeps the segments drawn, while a lone start point leaves nothing.
    Run(L"PLINE 0,0 _w 0 2 10,0 10,10\n:key Esc");
    const GcDbPolyline& polyline = One<GcDbPolyline>();
    ASSERT_EQ(polyline.numVerts(), 3u);
    EXPECT_EQ(polyline.vertexAt(0).startWidth, 0);
    EXPECT_EQ(polyline.vertexAt(0).endWidth, 2);
    EXPECT_EQ(polyline.vertexAt(1).startWidth, 2);

    Run(L"PLINE 50,50\n:key Esc");
    EXPECT_EQ(Count(), 1u);
}

TEST_F(DrawCommands, DrawInTheCurrentUcs) {
    // The second point turns the X axis upwards, so (10, 0) means (100, 60) and (0, 5) means (95,
    // 50). The repeated 0,0 gives XLINE no direction and draws nothing.
    Run(L"UCS 100,50 100,60\nCIRCLE 10,0 _d 8\nXLINE 0,0 0,0 5,0\n\nTEXT 0,5 3 0\nОсь А\n\n");
    EXPECT_THAT(One<GcDbCircle>().center(), IsAt(100, 60));
    EXPECT_NEAR(One<GcDbCircle>().radius(), 4, 1e-9);
    EXPECT_THAT(One<GcDbXline>().unitDir(), IsAt(0, 1));
    EXPECT_THAT(One<GcDbText>().position(), IsAt(95, 50));
    EXPECT_NEAR(One<GcDbText>().rotation(), kHalfPi, 1e-9);

    Run(L"UCS _w\nCIRCLE 10,0 1");
    EXPECT_THAT(Last<GcDbCircle>().center(), IsAt(10, 0));
}

TEST_F(DrawCommands, TextTakesLinesFromAPersonAndOneFromAProgram) {
    Run(L"TEXT _j _r 50,0 3 0\nпервая строка\nвторая\n\n");
    EXPECT_THAT(Last<GcDbText>().alignmentPoint(), IsAt(50, -5));
    EXPECT_LT(Last<GcDbText>().position().x, 50);

    // The empty strings accept the kept height and rotation. TEXT ends after a program's one line,
    // so the next string starts CIRCLE instead of becoming text.
    Run(LR"((command "_.TEXT" '(0 20) "" "" "из программы" "_.CIRCLE" '(0 0) 1))");
    EXPECT_THAT(Texts(), ElementsAre(L"первая строка", L"вторая", L"из программы"));
    EXPECT_EQ(Last<GcDbText>().height(), 3);
    EXPECT_EQ(Count<GcDbCircle>(), 1u);
}

TEST_F(DrawCommands, CloudBulgesOutwardWhicheverWayItIsDrawn) {
    for (const wchar_t* corners : {L"0,0 100,60", L"0,60 100,0", L"0,0 0,60 100,60 100,0"}) {
        Run(L"REVCLOUD " + std::wstring(corners) + L"\n\n");
        EXPECT_TRUE(Last<GcDbPolyline>().isClosed());
        // The bare rectangle is 100 * 60 = 6000; arcs bulging inward would give less.
        EXPECT_GT(Last<GcDbPolyline>().area(), 6000) << corners;
    }
    EXPECT_THAT(Run(L"REVCLOUD 0,0 10,0\n\n"), HasSubstr(L"ничего не охватывает"));
    EXPECT_EQ(Count(), 3u);
}

TEST_F(DrawCommands, HatchFillsAroundAPointWithoutIslands) {
    Run(L"PLINE 0,0 100,0 100,50 0,50 _c\nLINE 60,-10 60,70\n\nCIRCLE 30,25 10");
    // AREA hands each question to the user until CMDNAMES holds its own name alone, the sign that
    // -BHATCH has ended.
    DefineCommand(L"AREA", [] {
        gcedCommand({L"_.-BHATCH", L"_P", L"_Solid"});
        while (gcedGetVarString(L"CMDNAMES") != L"AREA") gcedCommand({kPauseInput});
    });
    const std::wstring output = Run(L"AREA\n500,500\n5,5\n6,6\n\n");
    EXPECT_THAT(output, HasSubstr(L"контур не найден"));
    EXPECT_THAT(output, HasSubstr(L"уже выбран"));
    EXPECT_TRUE(One<GcDbHatch>().isSolidFill());
    // The line at x = 60 cuts the rectangle to 60 by 50, and the circle of radius 10 is left out.
    EXPECT_NEAR(One<GcDbHatch>().area(), 60 * 50 - 100 * kPi, 1e-6);
}

TEST_F(DrawCommands, HatchFillsSelectedCurves) {
    const GcDbObjectIdArray triangle{AddLine(0, 0, 30, 0), AddLine(30, 0, 0, 40), AddLine(0, 40, 0, 0)};
    Do([&] { gcedCommand({L"_.-BHATCH", L"_P", L"ANSI37", 2, 15, L"_S", triangle, L"", L""}); });
    EXPECT_NEAR(One<GcDbHatch>().area(), 600, 1e-6);
    EXPECT_EQ(One<GcDbHatch>().patternName(), L"ANSI37");
    EXPECT_NEAR(One<GcDbHatch>().patternAngle(), ToRadians(15), 1e-9);
}

TEST_F(DrawCommands, LinearDimensionTurnsWithItsLine) {
    // The third point picks the direction: above the line it measures across, 30; to the right of
    // it, upwards, 40. DIMALIGNED takes the length itself, 50.
    Run(L"DIMLINEAR 0,0 30,40 15,50\nDIMLINEAR 0,0 30,40 40,20\nDIMALIGNED 0,0 30,40 0,20");
    std::vector<long> measured;
    for (const GcDbDimension* dimension : All<GcDbDimension>())
        measured.push_back(std::lround(dimension->measurement()));
    EXPECT_THAT(measured, ElementsAre(30, 40, 50));
}

TEST_F(DrawCommands, LeaderPutsItsTextOnAShelf) {
    Run(L"LEADER 50,0 40,10\n\nСм. узел 1");
    const GcGePoint3d shelfEnd = One<GcDbLeader>().vertices().back();
    const GcGeExtents text = *One<GcDbText>().geomExtents();
    EXPECT_EQ(shelfEnd.y, 10);
    // The leader runs leftwards, so the text lies between the shelf's end and the corner at x =
    // 40.
    EXPECT_GT(text.minPoint().x, shelfEnd.x);
    EXPECT_LT(text.maxPoint().x, 40);
}

TEST_F(DrawCommands, TableIsAGridBetweenItsCorners) {
    Run(L"TABLE 0 2 3 10,40 50,10");
    // Two rows need 3 lines and three columns 4.
    EXPECT_EQ(Count<GcDbLine>(One<GcDbBlockReference>().blockTableRecord()), 3u + 4u);
    EXPECT_THAT(One().geomExtents()->minPoint(), IsAt(10, 10));
    EXPECT_THAT(One().geomExtents()->maxPoint(), IsAt(50, 40));
}

TEST_F(DrawCommands, ViewportShowsTheModelOnASheet) {
    AddLine(1000, 1000, 3000, 2000);
    EXPECT_THAT(Run(L"VPORTS"), HasSubstr(L"на листе"));
    Run(L"PSPACE\nVPORTS 20,20 220,120");
    EXPECT_EQ(Last<GcDbViewport>().data().number, 2);
    // The middle of the model line must fall on the middle of the sheet rectangle: (20 + 220) / 2
    // = 120 and (20 + 120) / 2 = 70.
    EXPECT_THAT(Last<GcDbViewport>().modelToPaper() * GcGePoint3d(2000, 1500), IsAt(120, 70));
    Run(L"MSPACE");
    EXPECT_THAT(EntityTypes(), ElementsAre(L"LINE"));
}

}  // namespace
