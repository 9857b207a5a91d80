// The commands that place position marks, as a user runs them: the position dialog, then the points.
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/Ucs.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/HostTest.h"

namespace {

// Sets the scale for the first drawing only. A test that runs NEW has to set it again before
// placing, or the sizes expected at 1:100 need not hold.
struct PosCommands : HostTest {
    PosCommands() : HostTest({kTabulonModule}) {
        Do([] { CDrawEntity::SetQuorinScale(100); });
    }

    // The mark "12" at scale 100: its texts are 3 mm high.
    static double HalfShelf() { return CDrawEntity::GetTextExtents(L"12", {}, 300).x / 2; }
    static const GcDbBlockReference& Mark() { return Last<GcDbBlockReference>(); }
    // The newest polyline, so after two placements in one drawing it is the second mark's leader.
    static GcGePoint3dArray Leader() { return Last<GcDb2dPolyline>().vertexPoints(); }
    // Keeps the order in which the lines were made, which the tests compare with the order of the
    // picked elements.
    static std::vector<std::pair<GcGePoint3d, GcGePoint3d>> Lines() {
        std::vector<std::pair<GcGePoint3d, GcGePoint3d>> lines;
        for (const auto* line : All<GcDbLine>()) lines.emplace_back(line->startPoint(), line->endPoint());
        return lines;
    }
    // Elements are picked before the dialog opens and the points are given after it closes. The
    // elements are joined on without a separator, so they must be empty or end with the blank
    // answer that closes the picking. The number is always 12, the text that HalfShelf measures.
    void Place(std::wstring_view command, std::wstring_view elements, std::wstring_view points) {
        Run(std::wstring(command) + L"\n" + std::wstring(elements) + L":set 201 12\n:click 1\n" + std::wstring(points));
    }
};

TEST_F(PosCommands, APlainMarkToEitherSide) {
    const double half = HalfShelf();
    for (const double side : {1.0, -1.0}) {
        Run(L"NEW");
        Do([] { CDrawEntity::SetQuorinScale(100); });
        Place(L"POS_QN", L"", L"0,0\n" + std::to_wstring(side * 1000) + L",500");
        // The second point is the middle of the shelf, not the knee: the knee lies half a shelf
        // nearer to the tip, on either side.
        EXPECT_THAT(Leader(),
                    ElementsAre(IsAt(0, 0), IsAt(side * (1000 - half), 500), IsAt(side * (1000 + half), 500)));
        EXPECT_THAT(Mark().position(), IsAt(side * 1000, 500));
        // A mark to the left has a negative X scale, while its texts keep a positive height of 3 *
        // 100.
        EXPECT_EQ(Mark().scaleFactors().sx, side * 100);
        EXPECT_EQ(AttributeOf(Mark(), L"ПОЗИЦИЯ").height(), 300);
        EXPECT_EQ(GetQuorinTypeCode(Last<GcDb2dPolyline>().objectId()), kTypePosLeader);
    }
}

TEST_F(PosCommands, FanLinesToEitherSideAndTheQuantityOfTheElements) {
    const double shelf = 2 * HalfShelf();
    for (const double side : {1.0, -1.0}) {
        Run(L"NEW");
        Do([] { CDrawEntity::SetQuorinScale(100); });
        // Unlike POS_QN, this command takes the last point as the knee. The first element gets the
        // leader and the other two get fan lines, but all three are counted in the quantity.
        Place(L"POSL_QN", L"0,0\n1000,0\n2000,0\n\n", std::to_wstring(side * 3000) + L",1000");
        const GcGePoint3d knee(side * 3000, 1000);
        EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(knee.x, 1000), IsAt(knee.x + side * shelf, 1000)));
        EXPECT_THAT(Mark().position(), IsAt(knee.x + side * shelf / 2, 1000));
        EXPECT_EQ(Lines(), (decltype(Lines()){{{1000, 0}, knee}, {{2000, 0}, knee}}));
        EXPECT_EQ(AttributeValue(Mark(), L"КОЛИЧЕСТВО"), L"3");
    }
}

TEST_F(PosCommands, TicksToEitherSide) {
    // The leader runs at 45 degrees; the ticks cross it where the verticals of the points do, and it goes on a
    // tick's half (150) past the outermost one.
    const double beyond = 150 / std::sqrt(2.0);
    Place(L"POSZ_QN", L"0,0\n1000,0\n\n", L"2000,2000");
    // The tip is 150 before 0,0 along the leader, which is 150 / sqrt(2), or about 106, on each
    // axis. The second tick stands at x = 1000, where the leader is at y = 1000, and so spans 850
    // to 1150.
    EXPECT_THAT(Leader(), ElementsAre(IsAt(-beyond, -beyond), IsAt(2000, 2000), IsAt(2000 + 2 * HalfShelf(), 2000)));
    EXPECT_EQ(Lines(), (decltype(Lines()){{{0, -150}, {0, 150}}, {{1000, 850}, {1000, 1150}}}));

    Run(L"NEW");
    Do([] { CDrawEntity::SetQuorinScale(100); });
    Place(L"POSZ_QN", L"0,0\n1000,0\n\n", L"-2000,2000");
    // To the left the leader lies on y = -x. The vertical of the second point meets it at
    // 1000,-1000, farther from the knee than the first point, so the tip goes past that one. The
    // ticks are horizontal here and run from right to left.
    EXPECT_THAT(Leader(), ElementsAre(IsAt(1000 + beyond, -1000 - beyond), IsAt(-2000, 2000),
                                      IsAt(-2000 - 2 * HalfShelf(), 2000)));
    EXPECT_EQ(Lines(), (decltype(Lines()){{{150, 0}, {-150, 0}}, {{1150, -1000}, {850, -1000}}}));
}

TEST_F(PosCommands, ParallelBranchesToEitherSide) {
    // The user's first point gives the direction of the branches; the main leader starts at the outermost one.
    Place(L"POSG_QN", L"0,0\n1000,0\n\n", L"-500,1000\n500,2000");
    EXPECT_THAT(Leader(), ElementsAre(IsAt(-500, 1000), IsAt(500, 2000), IsAt(500 + 2 * HalfShelf(), 2000)));
    // Stops the test before the indexing below if a branch was not drawn.
    ASSERT_EQ(Lines().size(), 2);
    EXPECT_THAT(Lines()[0].second, IsAt(-500, 1000));
    // The leader is y = x + 1500. The branch from 1000,0 runs along -500,1000 and meets it after
    // 5/3 of that step, at 1000 - 2500 / 3 = 500 / 3 and 5000 / 3.
    EXPECT_THAT(Lines()[1].second, IsAt(500.0 / 3, 5000.0 / 3));

    Run(L"NEW");
    Do([] { CDrawEntity::SetQuorinScale(100); });
    Place(L"POSG_QN", L"0,0\n1000,0\n\n", L"500,1000\n-500,2000");
    // Now the leader is y = 1500 - x, and the second branch meets it after a third of the step
    // 500,1000, at 3500 / 3, 1000 / 3. That is beyond the user's first point, so the leader starts
    // there instead of at 500,1000.
    EXPECT_THAT(Leader(),
                ElementsAre(IsAt(3500.0 / 3, 1000.0 / 3), IsAt(-500, 2000), IsAt(-500 - 2 * HalfShelf(), 2000)));
    ASSERT_EQ(Lines().size(), 2);
    EXPECT_THAT(Lines()[0].second, IsAt(500, 1000));
}

TEST_F(PosCommands, AMarkerUnderATurnedUcs) {
    Do([] { gcedSetCurrentUCS(GcGeMatrix3d::rotation(kHalfPi)); });
    // The point is read in the UCS: 500 along its X axis is 0,500 in the world.
    Place(L"POSM_QN", L"", L"500,0");
    EXPECT_EQ(Count<GcDbCurve>(), 0);
    EXPECT_THAT(Mark().position(), IsAt(0, 500));
    EXPECT_NEAR(Mark().rotation(), kHalfPi, 1e-9);

    Place(L"POS_QN", L"", L"0,0\n1000,500");
    const double half = HalfShelf();
    // 1000,500 in the UCS is -500,1000 in the world, and the shelf runs along the UCS X axis, so
    // its half widths are added to the world's Y.
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(-500, 1000 - half), IsAt(-500, 1000 + half)));
}

TEST_F(PosCommands, TheMultiLeaderButtonAsksForFurtherLeaderLines) {
    // Button 468 closes the dialog in place of button 1. After the leader's two points each
    // further point starts a line to the knee, until a blank answer.
    Run(L"POS_QN\n:set 201 12\n:click 468\n0,0\n1000,500\n500,-300\n700,-300\n\n");
    const GcGePoint3d knee(1000 - HalfShelf(), 500);
    EXPECT_EQ(Lines(), (decltype(Lines()){{{500, -300}, knee}, {{700, -300}, knee}}));
    for (const auto* line : All<GcDbLine>()) EXPECT_EQ(GetQuorinTypeCode(line->objectId()), 1013);
}

TEST_F(PosCommands, CtrlAsTheDialogClosesMakesACompositeMark) {
    // Ctrl is down only around the click and released before the points, so it is its state at
    // closing that counts.
    Run(L"POS_QN\n:set 201 12\n:ctrl 1\n:click 1\n:ctrl 0\n0,0\n1000,500");
    EXPECT_EQ(BlockUtil::GetBlockName(Mark().objectId()), L"qnBPC");
    EXPECT_EQ(AttributeOf(Mark(), L"СОСТАВ").isInvisible(), true);
}

TEST_F(PosCommands, APlacedMarkIsFollowedThroughMoveGripMirrorAndTextAfterReopening) {
    Place(L"POS_QN", L"", L"0,0\n1000,500");
    SaveAndReopen();
    // Measured for the text 12, and still right after the text changes below, because the knee
    // does not move then.
    const double half = HalfShelf();
    gcedSSSetFirst({Mark().objectId()});
    Run(L"MOVE\n0,0\n100,200");
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(1100 - half, 700), IsAt(1100 + half, 700)));
    gcedSSSetFirst({Mark().objectId()});
    Run(L":grip 1100,700 1100,1700");
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(1100 - half, 1700), IsAt(1100 + half, 1700)));

    // With the mark still selected MIRROR would take that selection, and ALL would answer the
    // wrong prompt.
    gcedSSSetFirst({});
    Run(L"MIRROR\nALL\n\n0,0\n0,1\nY");
    // After the mirroring the knee is still the shelf end nearer to the tip, now the right one.
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(-1100 + half, 1700), IsAt(-1100 - half, 1700)));
    EXPECT_THAT(Mark().position(), IsAt(-1100, 1700));

    gcedSSSetFirst({Mark().objectId()});
    Run(L"ATTEDIT\nПОЗИЦИЯ\n1234\n\n");
    const double shelf = CDrawEntity::GetTextExtents(L"1234", {}, 300).x;
    // The longer text stretches the shelf from the knee to the left, and the block goes to the new
    // middle.
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(-1100 + half, 1700), IsAt(-1100 + half - shelf, 1700)));
    EXPECT_THAT(Mark().position(), IsAt(-1100 + half - shelf / 2, 1700));
}

TEST_F(PosCommands, ADoubleClickEditsTheMarkAndItsShelfFollows) {
    Place(L"POS_QN", L"", L"0,0\n1000,500");
    // The click falls on the number: it starts 1 mm above the shelf and is 3 mm high, so at 1:100
    // it covers y from 600 to 900.
    Run(L":dblclick 1000,750\n:set 201 1234\n:click 1");
    EXPECT_EQ(AttributeValue(Mark(), L"ПОЗИЦИЯ"), L"1234");
    // Half the width of the old text: the edit keeps the knee where the shorter number had put it.
    const double knee = 1000 - HalfShelf();
    const double shelf = CDrawEntity::GetTextExtents(L"1234", {}, 300).x;
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(knee, 500), IsAt(knee + shelf, 500)));
    EXPECT_THAT(Mark().position(), IsAt(knee + shelf / 2, 500));
}

// The mark keeps the length text that the page shows, a plain number as well as a product, when it is placed and
// when the page rewrites it; a marker keeps it too.
TEST_F(PosCommands, TheMarkKeepsTheLengthThatThePageShows) {
    // The steps share one drawing and depend on their order: the second and third edit the mark
    // that the first places, and the fourth adds a marker.
    const std::pair<const wchar_t*, const wchar_t*> kSteps[] = {
        {L"POS_QN\n:set 201 12\n:set 209 1500\n:click 1\n0,0\n1000,500", L"1500"},
        {L":dblclick 1000,750\n:set 209 2х750\n:click 1", L"2х750"},
        {L":dblclick 1000,750\n:set 209 1600\n:click 1", L"1600"},
        {L"POSM_QN\n:set 201 13\n:set 209 900\n:click 1\n3000,0", L"900"}};
    for (const auto& [script, length] : kSteps) {
        Run(script);
        // Names the script on failure, as the steps share this check.
        EXPECT_EQ(tabulon::PosXData::Read(Mark().objectId()).length, length) << script;
    }
    EXPECT_EQ(AttributeValue(Mark(), L"ПОЗИЦИЯ"), L"13");
    // The double clicks edited the mark in place; only the two placing commands added a block.
    EXPECT_EQ(Count<GcDbBlockReference>(), 2u);
}

TEST_F(PosCommands, TheDrawingsMenuEditsTheSelectedMark) {
    Place(L"POS_QN", L"", L"0,0\n1000,500");
    gcedSSSetFirst({Mark().objectId()});
    // The menu acts on the selection made just before and opens a dialog that takes the same
    // number control and closing button.
    Run(L":rclick 0,0\n:menu Изменить позицию\n:set 201 77\n:click 1");
    EXPECT_EQ(AttributeValue(Mark(), L"ПОЗИЦИЯ"), L"77");
}

TEST_F(PosCommands, TheLowerTextStaysTheUsersOwnWhenTheQuantityChanges) {
    // Control 248 of the page is "шт.": the lower text then shows the quantity, and loses it when unchecked.
    Run(L"POS_QN\n:set 201 12\n:set page.202 Балка\n:set 204 2\n:click 1\n0,0\n1000,500");
    EXPECT_EQ(AttributeValue(Mark(), L"НТЕКСТ"), L"Балка");
    Run(L":dblclick 1000,750\n:set 204 3\n:click 1");
    EXPECT_EQ(AttributeValue(Mark(), L"НТЕКСТ"), L"Балка");
    // The quantity is stored in its own attribute even when the lower text does not show it.
    EXPECT_EQ(AttributeValue(Mark(), L"КОЛИЧЕСТВО"), L"3");

    Run(L":dblclick 1000,750\n:check page.248 1\n:click 1");
    // Checking the box replaces the user's text by the quantity; unchecking it leaves the text
    // empty and does not bring Балка back.
    EXPECT_EQ(AttributeValue(Mark(), L"НТЕКСТ"), L"3 шт.");
    Run(L":dblclick 1000,750\n:check page.248 0\n:click 1");
    EXPECT_EQ(AttributeValue(Mark(), L"НТЕКСТ"), L"");
}

}  // namespace
