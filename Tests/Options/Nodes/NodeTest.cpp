/*
 * Drives the UZEL_QN and UZELP_QN commands with scripts that fill the dialog, click its buttons
 * and pick points, then checks the entities left in the drawing. Within a test both the drawing
 * and the dialog's values carry over from run to run: later scripts omit the number 5 and still
 * get it, so the order of runs matters.
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Format.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/SymbolShapes.h"

namespace {

struct Node : HostTest {
    Node() : HostTest({kMainModule}) {}

    // Draws a leader with the number 5 whose shelf runs to the right from `knee`.
    void DrawLeader(std::wstring_view settings, std::wstring_view secondPoint, const GcGePoint3d& knee) {
        // The last point marks the middle of the shelf, so half the width of the text "5" at
        // height 3 is added to reach the wanted knee.
        const double shelf = CDrawEntity::GetTextExtents(L"5", {}, 3).x;
        Run(Format(L"UZELP_QN\n:set 261 5\n%s:click 1\n0,0\n%s\n%.9f,%.9f", settings, secondPoint, knee.x + shelf / 2,
                   knee.y));
    }
};

TEST_F(Node, MarkIsSplitOnlyForASheetNumber) {
    EXPECT_THAT(Run(L"UZEL_QN\n:set 261 5\n:set 224 0\n:click 1"), HasSubstr(L"Радиус должен быть больше 0."));
    Run(L":set 224 6\n:click 1\n10,20");
    EXPECT_THAT(EntityTypes(), ElementsAre(L"CIRCLE", L"TEXT"));
    EXPECT_THAT(One<GcDbText>().anchorPoint(), IsAt(10, 20));
    EXPECT_EQ(One<GcDbText>().height(), 4);

    // The radius 6 is remembered and multiplied by the 10 in control 253, giving 60. The split
    // mark writes at height 3 instead of 4, hence 3 * 10 = 30.
    Run(L"UZEL_QN\n:set 203 12\n:set 253 10\n:click 1\n0,0");
    EXPECT_EQ(Last<GcDbCircle>().radius(), 60);
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(60, 0));
    EXPECT_THAT(Texts(), ElementsAre(L"5", L"5", L"12"));
    EXPECT_THAT(All<GcDbText>()[1]->anchorPoint(), IsAt(0, 10));
    EXPECT_THAT(Last<GcDbText>().anchorPoint(), IsAt(0, -10));
    EXPECT_EQ(Last<GcDbText>().height(), 30);
}

TEST_F(Node, BlockShowsTheLookThatFitsItsNumbers) {
    for (const std::wstring sheet : {L"", L"12"}) {
        Run(L"UZEL_QN\n:set 261 5\n:set 203 " + sheet + L"\n:set 253 10\n:check 282 1\n:click 1\n0,0");
        const GcDbObjectId mark = Last<GcDbBlockReference>().objectId();
        EXPECT_EQ(BlockUtil::GetDynBlockPropertyValue(mark, L"Lookup"),
                  sheet.empty() ? L"Без номера листа" : L"С номером листа");
        EXPECT_EQ(BlockUtil::GetAttributeText(mark, L"ЛИСТ"), sheet);
        const auto number = BlockUtil::GetAttributeData(mark, L"УЗЕЛ").value();
        EXPECT_EQ(number.value, L"5");
        EXPECT_NEAR(Peek<GcDbAttribute>(number.id)->height(), sheet.empty() ? 40 : 30, 1e-9);
    }
    EXPECT_EQ(Count(), 2u);
}

TEST_F(Node, LeaderStartsOnTheOutline) {
    struct Case {
        const wchar_t* outlinePoint;
        GcGePoint3d knee;
        GcGePoint3d start;
    };
    // The start is where the ray from the centre to the knee crosses the outline. Point 5,0 gives
    // radius 5, so (30, 40) / 50 * 5 = (3, 4). Point 13,5 gives an end cap of radius 5 about (8,
    // 0), on which (12, -3) lies.
    const Case cases[] = {
        {L"5,0", {30, 40}, {3, 4}},     {L"8,7", {30, 0}, {std::sqrt(113), 0}}, {L"10,2", {30, 20}, {3, 2}},
        {L"13,5", {48, -12}, {12, -3}}, {L"-2,10", {20, 30}, {2, 3}},           {L"0,0", {20, 30}, {0, 0}},
    };
    for (const Case& c : cases) {
        DrawLeader(L"", c.outlinePoint, c.knee);
        EXPECT_THAT(Last<GcDbPolyline>().pointAt(0), IsAt(c.start.x, c.start.y));
    }
    EXPECT_EQ(Count<GcDbCircle>(), 2u);
    const auto& oblong = *All<GcDbPolyline>()[2];
    EXPECT_THAT(VerticesOf(oblong), RunsThrough({{-8, -2}, {8, -2}, {8, 2}, {-8, 2}, {-8, -2}}));
    EXPECT_EQ(oblong.bulgeAt(1), 1);
}

TEST_F(Node, LeaderInSectionContinuesTheStroke) {
    gcedSetVar(L"ORTHOMODE", 1);
    DrawLeader(L":check 228 1\n", L"0,-10", {10, 20});
    const auto& leader = One<GcDbPolyline>();
    const double shelf = CDrawEntity::GetTextExtentsOfText(One<GcDbText>()).x;
    EXPECT_THAT(VerticesOf(leader), RunsThrough({{0, -10}, {0, 0}, {0, 25}, {shelf, 25}}));
    EXPECT_EQ(leader.vertexAt(0).endWidth, 0.8);
    EXPECT_EQ(gcedGetVarInt(L"ORTHOMODE"), 1);

    // P reopens the dialog between the picks and the points given before it stay, so one more
    // point finishes the leader. The shelf ends at a negative x although that point lies at x = 5.
    Run(L"UZELP_QN\n:click 1\n0,0\n0,-10\nR\nP\n:set 203 9\n:click 1\n5,20");
    EXPECT_LT(Last<GcDbPolyline>().pointAt(3).x, 0);
    EXPECT_THAT(Texts(), ElementsAre(L"5", L"5", L"9"));
}

}  // namespace
