/*
 * Checks the weld commands: SVARKA_QN draws strokes along a line or an arc, SVARKAG_QN a leader
 * with its texts, KAP_QN a filled drop. A weld drawn as a block carries a record of its settings
 * as extended data, and selecting or double-clicking the block edits it from that record instead
 * of the dialog's last values. The tests therefore compare the record itself, then change the
 * dialog before they edit.
 */
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

using testing::DoubleNear;
using testing::Pointwise;

struct Weld : HostTest {
    Weld() : HostTest({kMainModule}) {}

    // Collects just the x of the starts, in drawing order; without a block id it reads the lines
    // of the drawing itself.
    static std::vector<double> StartsOfLines(GcDbObjectId block = {}) {
        std::vector<double> starts;
        for (const auto* line : All<GcDbLine>(block)) starts.push_back(line->startPoint().x);
        return starts;
    }

    // The record of a factory butt weld whose strokes stand 5 apart.
    static ValueList ButtWeldRecord() {
        // Code 1001 names the application, 1071 marks 32-bit integers and 1040 reals. The order
        // counts, since one test compares the whole list and another attaches it to a line.
        return {{1001, L"Quorin"}, {1071, 2021}, {1071, 12},  {1071, 0},   {1071, 0},   {1071, 0},
                {1040, 1.0},       {1040, 1.0},  {1040, 1.0}, {1040, 3.0}, {1040, 5.0}, {1040, 1.0}};
    }
};

TEST_F(Weld, MarksAlongALineOfTen) {
    struct Case {
        const wchar_t* settings;
        std::vector<double> starts;
        GcGePoint3d firstEnd;
        bool hasSide = true;
    };
    const double slant = 3 / std::sqrt(2);
    // The step is 1 unless control 201 changes it. By default 229 gives three strokes and skips
    // one: 0, 1, 2, then 4, 5, 6. Two counts of 2147483647 add up to more than a 32-bit integer
    // holds, so this case also covers the sum of both. A step of 0 leaves the first stroke alone.
    const Case cases[] = {
        {L":click 228", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, -1}},
        {L":check 283 1", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, -1}},
        {L":click 232\n:set 201 5", {0, 5, 10}, {0, 0.5}, false},
        {L":click 230", {0, 1, 1.8, 2.8, 3.6, 4.6, 5.4, 6.4, 7.2, 8.2, 9, 10}, {1, -1}},
        {L":click 237", {0, 1, 2, 5, 6, 7, 10}, {-slant, -slant}},
        // The strokes, then the seam in pieces that begin half a step before a group.
        {L":click 229\n:check 284 1", {0, 1, 2, 4, 5, 6, 8, 9, 10, 0, 3.5, 7.5}, {0, -1}},
        {L":set 201 0", {0}, {0, -1}},
        {L":click 229\n:set 287 1\n:set 288 0", {0}, {0, -1}},
        // Groups too long for any weld hold all its strokes.
        {L":click 229\n:set 287 2147483647\n:set 288 2147483647", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, -1}},
        {L":click 229\n:set 287 3\n:set 288 -2147483648", {0}, {0, -1}},
    };
    for (const Case& test : cases) {
        // NEW puts the settings back, so the step of 5 in one case does not reach the next. Kinds
        // without a side get no side point, because the script would otherwise answer a prompt
        // that does not come.
        Run(L"NEW\nSVARKA_QN\n" + std::wstring(test.settings) + L"\n:click 1\n0,0\n10,0\n" +
            (test.hasSide ? L"5,-5\n\n" : L"\n"));
        EXPECT_THAT(StartsOfLines(), Pointwise(DoubleNear(1e-9), test.starts)) << testing::PrintToString(test.settings);
        EXPECT_THAT(All<GcDbLine>().at(0)->endPoint(), IsAt(test.firstEnd.x, test.firstEnd.y));
    }
}

TEST_F(Weld, FollowsAnArcAndSurvivesOneThatIsStraight) {
    // A clockwise half circle of radius 10 holds two steps; the side point lies inside.
    Run(L"SVARKA_QN\n:set 201 15\n:check 286 1\n:check 284 1\n:click 1\n-10,0\n0,10\n10,0\n0,0");
    const auto strokes = All<GcDbLine>();
    ASSERT_EQ(strokes.size(), 3u);
    // The half circle is 31.4 long, and 31.4 / 15 gives two whole steps, stretched to 15.7 each.
    // The middle stroke therefore stands exactly at the top and points inwards.
    EXPECT_THAT(strokes[1]->startPoint(), IsAt(0, 10));
    EXPECT_THAT(strokes[1]->endPoint(), IsAt(0, 9));
    EXPECT_THAT(One<GcDbArc>().geomExtents()->maxPoint(), IsAt(10, 10));

    // The command goes on from the last end, (10, 0). With (20, 0) and (90, 0) it lies on one
    // straight line, through which no circle runs, so one stroke at the start is added.
    Run(L"20,0\n90,0\n90,5\n\n");
    EXPECT_EQ(Count<GcDbLine>(), 4u);
    EXPECT_THAT(Last<GcDbLine>().endPoint(), IsAt(10, 1));
}

TEST_F(Weld, ABlockIsDrawnAnewFromItsOwnRecord) {
    Run(L"SVARKA_QN\n:click 232\n:set 201 5\n:check 282 1\n:click 1\n100,0\n110,0\n\n");
    const GcDbObjectId first = One<GcDbBlockReference>().objectId();
    EXPECT_EQ(CDrawEntity::GetXData(first), ButtWeldRecord());
    // Leaves other values in the dialog without drawing, so the strokes 5 apart below can come
    // only from the block's record.
    Run(L"SVARKA_QN\n:click 236\n:set 201 2\n:check 282 0\n:click 1\n:key Esc");

    gcedSSSetFirst({first});
    Run(L"SVARKA_QN\n:key Esc");
    // Cancelling an edit must leave the old block in sight.
    EXPECT_TRUE(One<GcDbBlockReference>().isVisible());

    gcedSSSetFirst({first});
    Run(L"SVARKA_QN\n115,0");
    const auto& edited = One<GcDbBlockReference>();
    // The start stays at 100,0 and the one point asked for is the new end, so the length is 15 and
    // a fourth stroke appears.
    EXPECT_THAT(edited.position(), IsAt(100, 0));
    EXPECT_THAT(StartsOfLines(edited.blockTableRecord()), Pointwise(DoubleNear(1e-9), {0, 5, 10, 15}));
}

// Only a block is redrawn in its place: another object that carries the record lends its settings and stays.
TEST_F(Weld, AnObjectThatIsNoBlockLendsItsRecordAndStays) {
    const GcDbObjectId line = AddLine(0, 50, 30, 50);
    ASSERT_TRUE(CDrawEntity::SetXData(line, ButtWeldRecord()));
    gcedSSSetFirst({line});
    Run(L"SVARKA_QN\n10,0");
    EXPECT_TRUE(Peek<GcDbLine>(line));
    EXPECT_THAT(StartsOfLines(One<GcDbBlockReference>().blockTableRecord()), Pointwise(DoubleNear(1e-9), {0, 5, 10}));
}

TEST_F(Weld, ADoubleClickEditsTheBlock) {
    Run(L"SVARKA_QN\n:click 232\n:set 201 5\n:check 282 1\n:click 1\n100,0\n110,0\n\n");
    Run(L":dblclick 105,0\n115,0");
    EXPECT_THAT(StartsOfLines(One<GcDbBlockReference>().blockTableRecord()),
                Pointwise(DoubleNear(1e-9), {0, 5, 10, 15}));
}

TEST_F(Weld, TheLeaderComposesItsTextsAndSigns) {
    EXPECT_THAT(Run(L"SVARKAG_QN\n:click 1"), HasSubstr(L"Не задан ГОСТ."));
    Run(L":choose 270 ГОСТ 5264-80\n:choose 271 Т1\n:set 264 8710\n:check 229 1\n:click 1\n0,0\n50,20");
    EXPECT_THAT(Texts(), ElementsAre(L"ГОСТ 5264-80-Т1-∆5"));
    EXPECT_DOUBLE_EQ(One<GcDbCircle>().radius(), 1.5);
    EXPECT_DOUBLE_EQ(One<GcDbCircle>().center().y, 20);

    // This standard has no legs.
    Run(L"SVARKAG_QN\n:choose 270 ГОСТ 14098-2014\n:choose 271 К1-Кт\n:click 248\n:click 1\n0,0\n-50,20");
    EXPECT_THAT(Texts(), UnorderedElementsAre(L"ГОСТ 5264-80-Т1-∆5", L"К1-Кт", L"ГОСТ 14098-2014"));
}

TEST_F(Weld, TheDropIsFilledAndEnterGivesARightAngle) {
    EXPECT_THAT(Run(L"KAP_QN\n:set 264 -1\n:click 1"), HasSubstr(L"Значение среза"));
    Run(L":set 264 1\n:set 253 2\n:click 248\n:click 1\n10,10\n10,50\n\n");
    // The legs are 10 long and the cut takes 1 * 2 = 2 from the corner at (10, 10). Enter turns
    // the second leg a quarter to the left of the first. The hatch covers 10 * 10 / 2 less 2 * 2 /
    // 2, that is 48.
    EXPECT_THAT(One<GcDbPolyline>().gripPoints(),
                ElementsAre(IsAt(10, 12), IsAt(10, 20), IsAt(0, 10), IsAt(8, 10), IsAt(10, 12)));
    EXPECT_NEAR(One<GcDbHatch>().area(), 50 - 2, 1e-9);
    EXPECT_TRUE(One<GcDbHatch>().isAssociative());
}

}  // namespace
