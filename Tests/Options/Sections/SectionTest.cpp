/*
 * Checks section marks (SECH_QN) and section names (NSECH_QN) by running scripted commands and
 * reading the polylines, lines and texts they leave. The mark command takes the points of the cut
 * line, an Enter to end them, then a point for the side of the arrows. Dialog values persist
 * between runs in a test, while a control number may mean something else in the other command's
 * dialog: 230 takes a size in one and is a check box in the other.
 */
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Ucs.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/SymbolShapes.h"

namespace {

struct Section : HostTest {
    Section() : HostTest({kMainModule}) {}
};

TEST_F(Section, BothArrowsLieOnThePickedSide) {
    Run(L"SECH_QN\n:set 261 1\n:click 1\n0,0\n50,0\n\n20,30");
    auto ends = All<GcDbPolyline>();
    ASSERT_EQ(ends.size(), 2u);
    // From the cut's end the stroke runs 6 outwards and 2 back to the arrow's tip at x = -4; the
    // head is 4 long and the tail ends at 10. The second run shows the same figures times 10.
    EXPECT_THAT(VerticesOf(*ends[0]), RunsThrough({{0, 0}, {-6, 0}, {-4, 0}, {-4, 4}, {-4, 10}}));
    EXPECT_THAT(VerticesOf(*ends[1]), RunsThrough({{50, 0}, {56, 0}, {54, 0}, {54, 4}, {54, 10}}));
    EXPECT_EQ(ends[0]->vertexAt(1).startWidth, 0.6);
    EXPECT_EQ(ends[0]->vertexAt(2).endWidth, 0.8);
    EXPECT_THAT(All<GcDbText>()[0]->anchorPoint(), IsAt(-6, 6));
    EXPECT_EQ(All<GcDbText>()[0]->horizontalMode(), kTextRight);
    EXPECT_THAT(Last<GcDbText>().anchorPoint(), IsAt(56, 6));

    // Enter takes the side that was shown last.
    Run(L"SECH_QN\n:set 253 10\n:click 1\n0,0\n500,0\n\n:move 0,30\n:move 0,-30\n\n");
    EXPECT_THAT(VerticesOf(Last<GcDbPolyline>()), RunsThrough({{500, 0}, {560, 0}, {540, 0}, {540, -40}, {540, -100}}));
    EXPECT_EQ(Last<GcDbText>().verticalMode(), kTextTop);
    EXPECT_EQ(Last<GcDbText>().height(), 40);
}

TEST_F(Section, BendsAreMarkedAndAShortLastSegmentIsDropped) {
    Run(L"SECH_QN\n:set 261 А\n:check 272 1\n:click 1\n0,0\n20,0\n50,40\n53,40\n\n50,90");
    const auto shapes = All<GcDbPolyline>();
    ASSERT_EQ(shapes.size(), 3u);
    // The bend mark reaches 4 along both neighbouring segments. The second runs along (30, 40) /
    // 50 = (0.6, 0.8), so it ends at (20 + 2.4, 3.2).
    EXPECT_THAT(VerticesOf(*shapes[1]), RunsThrough({{16, 0}, {20, 0}, {22.4, 3.2}}));
    EXPECT_THAT(shapes[2]->pointAt(0), IsAt(50, 40));
    // The arrow's tail points up and to the left, along (-0.8, 0.6); the number reads the other way along it.
    EXPECT_THAT(GcGeVector3d::polar(Last<GcDbText>().rotation()), IsAt(0.8, -0.6));
}

TEST_F(Section, RefusesNegativeSizesAndStartsAnewAfterTheDialog) {
    EXPECT_THAT(Run(L"SECH_QN\n:set 261 1\n:set 230 -1\n:click 1"), HasSubstr(L"Введено отрицательное число."));
    // Zero is accepted where -1 was refused. Returning from the dialog drops the point already
    // picked, so the prompt asks for the first one again.
    Run(L":set 230 0\n:click 1\n0,0\nP\n:click 1");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"первую точку сечения"));
    Run(L"0,0\n10,0\n20,0\n:key Esc");
    EXPECT_EQ(Count(), 0u);
}

TEST_F(Section, ItsNameFollowsTheNumberOfTheMark) {
    Run(L"SECH_QN\n:set 261 2\n:check 233 1\n:click 1\n0,0\n50,0\n\n\n");
    // Taken before the name is placed, because afterwards the last text is the name and not a
    // number of the mark.
    const GcDbObjectId number = Last<GcDbText>().objectId();
    EXPECT_EQ(ControlText(261), L"2");
    Run(L":click 1\n25,40");
    EXPECT_THAT(Texts(), ElementsAre(L"2", L"2", L"%%u2 - 2"));

    CDrawEntity::SetTextById(L"7", number);
    Run(L"REGEN");
    EXPECT_EQ(Texts().back(), L"%%u7 - 7");
}

TEST_F(Section, NameAndSeparateLineTurnOnceWithTheUcs) {
    Do([] { gcedSetCurrentUCS(GcGeMatrix3d::rotation(kHalfPi)); });
    Run(L"NSECH_QN\n:set 261 2\n:check 230 1\n:set 253 10\n:click 1");
    EXPECT_EQ(CurrentPrompt(), L"[P -Редактировать свойства]");
    Run(L"0,0");
    const auto& name = One<GcDbText>();
    EXPECT_EQ(name.textString(), L"2 - 2");
    EXPECT_NEAR(name.rotation(), kHalfPi, 1e-9);
    const double half = CDrawEntity::GetTextExtentsOfText(name).x / 2;
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(10, -half));
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(10, half));
}

TEST_F(Section, TheAttributeChosenForABlockIsRemembered) {
    AddInsert(L"Mark", {0, 0}, {{L"A", L"3"}, {L"B", L"4"}});
    EXPECT_THAT(Run(L"NSECH_QN\n:click 266\n8,0\n:click 1"), HasSubstr(L"Ничего не выбрано."));
    Run(L":choose 298 B\n:click 1");
    EXPECT_EQ(ControlText(261), L"4");
    // The x overwrites the earlier 4, so the 4 in the name must come from the new pick, accepted
    // this time without choosing an attribute.
    Run(L":set 261 x\n:click 266\n8,0\n:click 1\n:check 229 0\n:check 228 0\n:click 1\n0,20");
    EXPECT_THAT(Texts(), ElementsAre(L"4 - 4"));
}

}  // namespace
