/*
 * Draws coordinate, revision and rhombus leaders by script and compares the resulting vertices,
 * texts and layers with positions worked out in the test. The fixture loads the main module up
 * front, so each test starts with a command, fills its dialog and then gives points. Values
 * entered in one dialog carry over to the next run within a test, and several checks depend on
 * that. Expected positions use measured text widths instead of fixed numbers.
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Format.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/SymbolShapes.h"

namespace {

struct Leaders : HostTest {
    Leaders() : HostTest({kMainModule}) {}
    // One test sets a fixed date. Resetting it here works even when that test stops at a failed
    // check.
    ~Leaders() override { os::SetClock({}); }

    static double Width(std::wstring_view text, double height) {
        return CDrawEntity::GetTextExtents(text, {}, height).x;
    }
};

TEST_F(Leaders, CoordinatesAreOneMaskedTextOnAHostLeader) {
    Run(L"COORD_QN\n12.3456,7\nP\n:set 260 0\n:click 1\n:click 2\n40,20");
    const auto& text = One<GcDbMText>();
    // The axes are swapped: the point's 12.3456 is shown as y and its 7 as x. The value is cut,
    // since rounding would give 12.35.
    EXPECT_EQ(text.contents(), L"x=7.00\\Py=12.34");
    EXPECT_EQ(text.textHeight(), 3);
    EXPECT_TRUE(text.backgroundFillOn());
    EXPECT_EQ(One<GcDbLeader>().annotationObjId(), text.objectId());
}

TEST_F(Leaders, CoordinatesAreCutOrRoundedAndTheShelfFitsThem) {
    struct Case {
        const wchar_t* x;
        int decimals;
        int round;
        const wchar_t* expected;
    };
    // Cutting 12.3496 gives 12.35, whereas 12.3456 gave 12.34 in the test before. With no decimals
    // a cut value keeps its point and a rounded one does not. A negative count acts as zero, and
    // 900 is limited to far fewer places.
    const Case cases[] = {
        {L"12.3496", 2, 0, L"y=12.35"},
        {L"12.3456", 2, 1, L"y=12.35"},
        {L"12.7", 0, 0, L"y=12."},
        {L"12.7", -4, 1, L"y=13"},
        {L"12.5", 900, 1, L"y=12.500000000000000"},
    };
    for (const Case& c : cases) {
        Run(Format(L"COORD_QN\n%s,0\nP\n:check 282 0\n:check 229 1\n:set 289 %d\n:check 228 %d\n:click 1\n90,20", c.x,
                   c.decimals, c.round));
        EXPECT_EQ(Texts().rbegin()[1], c.expected);
        // The text is centred on x = 90, so the shelf has to end half a text width to the right of
        // it.
        EXPECT_THAT(Last<GcDbPolyline>().pointAt(2), IsAt(90 + Width(c.expected, 3) / 2, 20));
    }
}

TEST_F(Leaders, RevisionFrameLeansWithTheLeaderUnlessLocked) {
    struct Case {
        int locked;
        GcGePoint3d middle;
        double widening;
        GcGeVector3d side;
    };
    // Unlocked, the side leans with the leader: for (30, -20) it is (3.2, -6). Locked, it keeps
    // one slope, since (3.2, 6) and (-3.2, -6) lie along the same direction.
    const Case cases[] = {
        {0, {30, 20}, 1.2, {3.2, 6}}, {0, {30, -20}, 1.2, {3.2, -6}}, {0, {-30, 20}, 1.2, {-3.2, 6}},
        {1, {30, -20}, 0, {3.2, 6}},  {1, {-30, 20}, 0, {3.2, 6}},    {1, {-30, -20}, 0, {-3.2, -6}},
    };
    for (const Case& c : cases) {
        // The pointer first moves to (9, -9), often in another quadrant than the point given next,
        // so a direction left over from the preview would show in the result.
        Run(Format(L"IZM_QN\n:set 261 1.2\n:check 289 %d\n:click 1\n0,0\n:move 9,-9\n%g,%g", c.locked, c.middle.x,
                   c.middle.y));
        const GcGeVector3d outwards(c.middle.x > 0 ? 1 : -1, 0);
        const double half = (Width(L"1.2", 4) + 3.2) / 2;
        const GcGePoint3d start = c.middle - outwards * half;
        const GcGePoint3d end = c.middle + outwards * (half + c.widening);
        EXPECT_THAT(VerticesOf(Last<GcDbPolyline>()),
                    RunsThrough({{0, 0}, start, end, end + c.side, start + c.side, start}));
        // A sixth of the side's height of 6 puts the text 1 unit from the shelf, above or below
        // it.
        EXPECT_NEAR(Last<GcDbText>().anchorPoint().y, c.middle.y + c.side.y / 6, 1e-9);
    }
    EXPECT_EQ(Count<GcDbText>(), std::size(cases));
}

TEST_F(Leaders, RevisionAdditionTakesShelfOnlyWhileItIsThere) {
    Run(L"IZM_QN\n:set 261 1\n:set 263 Зам.\n:click 1\n0,0\n30,-20");
    const double start = 30 - (Width(L"1", 4) + 3.2) / 2;
    // The added text takes its own width and 3.2 on either side, and the frame begins after that.
    const double frame = start + Width(L"Зам.", 4) + 6.4;
    EXPECT_THAT(One<GcDbPolyline>().pointAt(4), IsAt(frame + 3.2, -14));
    EXPECT_THAT(All<GcDbText>()[0]->anchorPoint(), IsAt(frame + 3.2, -19));
    EXPECT_THAT(Last<GcDbText>().anchorPoint(), IsAt(start + 3.2, -19));

    // The dialog opens with the addition still filled in from the run before. It is cleared in the
    // middle of the command, so the frame must move back to where the shelf starts.
    Run(L"IZM_QN\n:click 1\n0,0\n:move 9,9\nP\n:set 263 \n:click 1\n30,-20");
    EXPECT_THAT(Last<GcDbPolyline>().pointAt(5), IsAt(start, -20));
}

TEST_F(Leaders, RevisionDateHasNoFrameAndFollowsTheCloud) {
    os::SetClock(os::LocalTime{2024, 3, 5});
    Run(L"IZM_QN\n:check 288 1\n:check 287 1\n:check 289 1\n:set 284 Изм\n:click 1\n0,0\n40,20\n\n0,10\n-30,30");
    EXPECT_THAT(EntityTypes(), ElementsAre(L"LWPOLYLINE", L"TEXT", L"LWPOLYLINE"));
    EXPECT_THAT(Texts(), ElementsAre(L"05.03.2024"));
    EXPECT_EQ(Last<GcDbPolyline>().numVerts(), 3u);
    EXPECT_EQ(All()[0]->layerId(), CDrawEntity::GetLayerId(L"Изм"));
    EXPECT_EQ(CDrawEntity::GetEntityColor(All()[0]->objectId()).colorIndex, 1);
    // The entities are on their own layer, but the current layer must be the same as before.
    EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"0");
}

TEST_F(Leaders, RhombusLiesAwayFromTheMarkedPoint) {
    Run(L"VYNR_QN\n:set 261 3\n:click 1\n0,0");
    // Ortho is on while the second point is awaited, which is why the pointer at (1, 20) gives a
    // band to (0, 20). It is off again after the command.
    EXPECT_EQ(gcedGetVarInt(L"ORTHOMODE"), 1);
    Run(L":move 1,20");  // the preview leaves the leader line to the band
    EXPECT_THAT(CurrentOverlay().band, ElementsAre(IsAt(0, 0), IsAt(0, 20)));
    Run(L"0,20");
    EXPECT_THAT(VerticesOf(One<GcDbPolyline>()),
                RunsThrough({{0, 0}, {0, 20}, {-2.5, 24}, {0, 28}, {2.5, 24}, {0, 20}}));
    EXPECT_EQ(gcedGetVarInt(L"ORTHOMODE"), 0);

    Run(L"VYNR_QN\n:set 253 10\n:click 1\n0,0\n0,-200");
    // Scale 10 turns the half width of 2.5 into 25 and the half height of 4 into 40, so the centre
    // is at -200 - 40 = -240.
    EXPECT_THAT(Last<GcDbPolyline>().pointAt(2), IsAt(-25, -240));
    EXPECT_THAT(Last<GcDbText>().anchorPoint(), IsAt(0, -240));

    for (const int side : {1, -1}) {
        // Neither the text nor the scale is entered again: the block must take over the 3 and the
        // factor 10.
        Run(Format(L"VYNR_QN\n:check 282 1\n:click 1\n50,0\n50,%d", side * 200));
        const auto& attribute = AttributeOf(Last<GcDbBlockReference>(), L"ТЕКСТ");
        EXPECT_EQ(attribute.textString(), L"3");
        EXPECT_THAT(attribute.anchorPoint(), IsAt(50, side * 240));
    }
}

}  // namespace
