// Placing position marks: the block, the jigs for one and for several elements, markers, and editing a mark's texts.
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Ucs.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Marks/EntPosMarker.h"
#include "Tabulon/Marks/EntPosPoint.h"
#include "Tabulon/Marks/PosBlock.h"
#include "Tabulon/Marks/PosBlockEditing.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

// Runs the jigs and block functions directly, without the dialog. The settings are a member: a
// test changes them before placing, and they stay changed for its later placements, even after
// NEW.
struct PosMarks : HostTest {
    PosMarks() : HostTest({kTabulonModule}) {
        settings.upperText = L"12";
        settings.quantityText = L"5";
        settings.xdata.konstrNumber = 7;
        settings.xdata.length = L"1200";
        // Calls whatever the member holds at that moment, so assigning it anew changes what
        // TESTPOS does. Running as a command lets the jigs take their points from the script.
        DefineCommand(L"TESTPOS", [this] { command(); });
    }

    // Places a mark with the jig, at the scale, with the points of the script.
    template <class Jig = qnEntPos, class... Arguments>
    void Place(std::wstring_view script, double scale, Arguments... arguments) {
        // The arguments and the scale are copied into the closure; the settings are read through
        // the fixture when the command runs.
        command = [=, this] {
            Jig jig(arguments...);
            jig.settings = settings;
            jig.scaleSource = scale;
            // The jig for several elements first has to collect its points. If that ends in any
            // other way than normally, the leader is not asked for and nothing is placed.
            if (std::is_same_v<Jig, qnEntPosPoint> && jig.Drag() != GcEdJig::kNormal) return;
            jig.DragLoop();
        };
        Run(L"TESTPOS\n" + std::wstring(script));
    }

    // The height is in drawing units, so a 3 mm text at 1:100 is measured at 300.
    static double Width(std::wstring_view text, double height) {
        return CDrawEntity::GetTextExtents(text, {}, height).x;
    }
    static const GcDbBlockReference& Mark() { return Last<GcDbBlockReference>(); }
    static GcGePoint3dArray Leader() { return Last<GcDb2dPolyline>().vertexPoints(); }

    PosMarkSettings settings;
    std::function<void()> command;
};

TEST_F(PosMarks, TheBlockIsDefinedOnceWithItsThreeTexts) {
    settings.lowerText = L"шаг 200";
    settings.lowerTextHeight = 2.5;
    settings.horizontalOffset = 2;
    GcDbObjectIdArray marks;
    Do([&] {
        // Both directions go into one drawing. Defining the block a second time would show up
        // below as more than three definitions.
        for (const int direction : {1, -1})
            marks.push_back(CPosition_q(false).AddBlock(settings, {100, 50}, direction, {}, 50).id);
    });
    const auto* definition = Peek<GcDbBlockTableRecord>(CDrawEntity::GetBlockId(L"qnBlockPos"));
    ASSERT_TRUE(definition);
    std::vector<std::tuple<std::wstring, int, int, bool>> definitions;
    for (const GcDbObjectId id : definition->entityIds()) {
        // The result is dereferenced unchecked, so the definition may hold nothing but attribute
        // definitions.
        const auto& tag = *Peek<GcDbAttributeDefinition>(id);
        definitions.emplace_back(tag.tag(), tag.horizontalMode(), tag.verticalMode(), tag.isInvisible());
    }
    EXPECT_THAT(definitions, ElementsAre(std::tuple(L"ПОЗИЦИЯ", kTextCenter, kTextBottom, false),
                                         std::tuple(L"НТЕКСТ", kTextCenter, kTextTop, false),
                                         std::tuple(L"КОЛИЧЕСТВО", kTextRight, kTextBase, true)));

    // The texts are the offsets times the scale away from the point, and the horizontal offset to the side.
    for (const double direction : {1.0, -1.0}) {
        const auto& mark = *Peek<GcDbBlockReference>(marks[direction > 0 ? 0 : 1]);
        // The direction appears only as the sign of the X scale.
        EXPECT_EQ(mark.scaleFactors(), GcGeScale3d(direction * 50, 50, 50));
        const GcDbAttribute& number = AttributeOf(mark, L"ПОЗИЦИЯ");
        const GcDbAttribute& lower = AttributeOf(mark, L"НТЕКСТ");
        EXPECT_EQ(number.height(), 150);
        // At scale 50 the horizontal offset of 2 gives 100 to the side, and the vertical offset of
        // 1 gives 50 up from y = 50. The lower text goes the same 50 down, to y = 0.
        EXPECT_THAT(number.alignmentPoint(), IsAt(100 + direction * 100, 100));
        // The lower text has a height of its own, 2.5 * 50 = 125, against 3 * 50 = 150 for the
        // number.
        EXPECT_EQ(lower.height(), 125);
        EXPECT_THAT(lower.alignmentPoint(), IsAt(100 + direction * 100, 0));
        EXPECT_EQ(lower.textString(), L"шаг 200");
        EXPECT_EQ(AttributeValue(mark, L"КОЛИЧЕСТВО"), L"5");
        EXPECT_EQ(number.textStyle(), Db().textstyle());
    }
}

TEST_F(PosMarks, ARedrawnBlockIsKeptAndAUcsCountsOnce) {
    // Defines qnBlockPos beforehand with a line in it and no attributes, like a block the user has
    // redrawn.
    AddInsert(L"qnBlockPos", {});
    PlacedPosBlock placed;
    Do([&] { placed = CPosition_q(false).AddBlock(settings, {}, 1, {}, 1); });
    EXPECT_EQ(Count<GcDbLine>(CDrawEntity::GetBlockId(L"qnBlockPos")), 1);
    EXPECT_TRUE(Peek<GcDbBlockReference>(placed.id)->attributeIds().empty());
    // Without attributes there is no text to measure, so the width is zero.
    EXPECT_EQ(placed.textWidth, 0);

    Run(L"NEW");
    // The UCS stands on its side: its Y axis is the world's Z.
    Do([&] {
        gcedSetCurrentUCS(GcGeMatrix3d::rotation(kHalfPi, GcGeVector3d::kXAxis));
        placed = CPosition_q(false).AddBlock(settings, {10, 0, 20}, 1, {}, 1);
    });
    const auto& mark = *Peek<GcDbBlockReference>(placed.id);
    // The block lies in the plane of the UCS, whose Z axis is the world's negative Y.
    EXPECT_TRUE(mark.normal().isEqualTo({0, -1, 0}));
    // The point is already in world coordinates, so turning the UCS must not move it. Only the
    // offset follows the UCS: 1 along its Y axis lifts the number from Z = 20 to 21.
    EXPECT_TRUE(mark.position().isEqualTo({10, 0, 20}));
    EXPECT_TRUE(AttributeOf(mark, L"ПОЗИЦИЯ").alignmentPoint().isEqualTo({10, 0, 21}));
}

// A definition made elsewhere has its texts left and baseline justified. The lower text is hung from its place under
// the shelf all the same, not from the drawing's origin.
TEST_F(PosMarks, AUsersOwnDefinitionStillHasItsLowerTextUnderTheShelf) {
    Do([] {
        CDrawEntity::SetQuorinScale(100);
        // The definition exists before the command runs, so the command has to use it as it is.
        auto block = Open<GcDbBlockTableRecord>(Db().blockTable().add(L"qnBlockPos").id(), kForWrite);
        for (const auto& [tag, y] : {std::pair(L"ПОЗИЦИЯ", 0.5), std::pair(L"НТЕКСТ", -0.5)})
            BlockUtil::AddAttributeDefinition(*block, {-1, y}, tag, tag, kTextLeft, false, 0, 0);
    });
    Run(L"POS_QN\n:set 201 12\n:set page.202 НИЗ\n:click 1\n0,0\n1000,500");
    const GcDbAttribute& lower = AttributeOf(Mark(), L"НТЕКСТ");
    EXPECT_EQ(lower.verticalMode(), kTextTop);
    // At 1:100 its place in the block, 1 mm left and 0.5 mm down, and the gap of 1 mm under the shelf.
    EXPECT_THAT(lower.alignmentPoint(), IsAt(1000 - 100, 500 - 50 - 100));
    // The number keeps the justification of its definition.
    const GcDbAttribute& number = AttributeOf(Mark(), L"ПОЗИЦИЯ");
    EXPECT_EQ(number.horizontalMode(), kTextLeft);
    EXPECT_EQ(number.verticalMode(), kTextBase);
    // Both parts count for the number as well: 0.5 mm from the definition and the gap of 1 mm,
    // together 150 above the shelf at 1:100.
    EXPECT_THAT(number.position(), IsAt(1000 - 100, 500 + 50 + 100));
}

TEST_F(PosMarks, AMarkStandsOnTheMiddleOfItsShelfOnEitherSide) {
    struct Case {
        const wchar_t* script;
        double x;
        double direction;
    };
    // In the third case R, given after the first point, turns the shelf round: the mark is on the
    // right, but its direction is -1. The knee is then at 1000 + half and the shelf runs back
    // towards the tip.
    const Case cases[] = {{L"0,0\n1000,500", 1000, 1}, {L"0,0\n-1000,500", -1000, -1}, {L"0,0\nR\n1000,500", 1000, -1}};
    const double half = Width(L"12", 300) / 2;
    for (const Case& test : cases) {
        Run(L"NEW");
        Place(test.script, 100);
        const double x = test.x;
        EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(x - test.direction * half, 500),
                                          IsAt(x + test.direction * half, 500)));
        EXPECT_THAT(Mark().position(), IsAt(x, 500));
        EXPECT_EQ(Mark().scaleFactors().sx, test.direction * 100);
        EXPECT_EQ(GetQuorinTypeCode(Last<GcDb2dPolyline>().objectId()), kTypePosLeader);
        const PosXData stored = PosXData::Read(Mark().objectId());
        EXPECT_EQ(stored.konstrNumber, 7);
        EXPECT_EQ(stored.length, L"1200");
        // The settings did not ask for an updatable mark, so no data is left under this
        // application name. The next test asks for it and finds type code 1.
        EXPECT_TRUE(CDrawEntity::GetXData(Mark().objectId(), kFieldApp).empty());
    }
}

TEST_F(PosMarks, UnderATurnedUcsTheShelfRunsAlongItsXAxis) {
    settings.updatable = true;
    settings.hostLeader = true;
    Do([] { gcedSetCurrentUCS(GcGeMatrix3d::rotation(kHalfPi)); });
    Place(L"0,0\n1000,500", 100);
    const double half = Width(L"12", 300) / 2;
    // The point 1000,500 of the UCS is -500,1000 in the world. The shelf runs along the world's Y,
    // and the block and its number are turned with it.
    EXPECT_THAT(One<GcDbLeader>().vertices(),
                ElementsAre(IsAt(0, 0), IsAt(-500, 1000 - half), IsAt(-500, 1000 + half)));
    EXPECT_NEAR(Mark().rotation(), kHalfPi, 1e-9);
    EXPECT_NEAR(AttributeOf(Mark(), L"ПОЗИЦИЯ").rotation(), kHalfPi, 1e-9);
    EXPECT_EQ(CDrawEntity::GetXDataTypeCode(Mark().objectId(), kFieldApp)->typeCode, 1);
}

TEST_F(PosMarks, AMarkerIsABlockWithoutALeader) {
    settings.horizontalOffset = 2;
    // Needs one point only, since there is no leader to draw.
    Place<qnEntPosMarker>(L"100,100", 50);
    EXPECT_EQ(Count<GcDbCurve>(), 0);
    EXPECT_THAT(Mark().position(), IsAt(100, 100));
    EXPECT_EQ(Mark().scaleFactors().sx, 50);
    // At scale 50 the offsets of 2 and 1 give 100 to the side and 50 up from the point 100,100.
    EXPECT_THAT(AttributeOf(Mark(), L"ПОЗИЦИЯ").alignmentPoint(), IsAt(200, 150));
    EXPECT_EQ(PosXData::Read(Mark().objectId()).konstrNumber, 7);
}

TEST_F(PosMarks, SeveralElementsGetFanLinesTicksOrParallelBranches) {
    const double width = Width(L"12", 3);
    const GcGePoint3d shelfEnd(300 + width, 300);

    // The blank answer ends the picking of elements; the point after it is the knee. At scale 1
    // the shelf is as long as a text 3 high.
    Place<qnEntPosPoint>(L"0,0\n100,0\n200,0\n\n300,300", 1, kFanLine);
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(300, 300), IsAt(shelfEnd.x, 300)));
    EXPECT_THAT(Mark().position(), IsAt(300 + width / 2, 300));
    std::vector<std::pair<GcGePoint3d, GcGePoint3d>> fan;
    for (const auto* line : All<GcDbLine>()) {
        EXPECT_EQ(GetQuorinTypeCode(line->objectId()), kFanLine);
        fan.emplace_back(line->startPoint(), line->endPoint());
    }
    EXPECT_EQ(fan, (decltype(fan){{{100, 0}, {300, 300}}, {{200, 0}, {300, 300}}}));

    // Ticks where the verticals of a horizontal row cross the leader, which runs on past the outermost one.
    Run(L"NEW");
    settings.tickWeight = 0.3;
    Place<qnEntPosPoint>(L"0,0\n100,0\n\n300,300", 1, kTick);
    const double beyond = 1.5 / std::sqrt(2.0);
    // Half a tick is 1.5 at this scale, and the leader goes that far past 0,0 at 45 degrees.
    EXPECT_THAT(Leader().front(), IsAt(-beyond, -beyond));
    const auto ticks = All<GcDbLine>();
    ASSERT_EQ(ticks.size(), 2);
    EXPECT_THAT(ticks[0]->startPoint(), IsAt(0, -1.5));
    // The second tick is centred at 100,100, where the vertical of its element meets the leader,
    // and ends 1.5 higher.
    EXPECT_THAT(ticks[1]->endPoint(), IsAt(100, 101.5));
    // Line weights are kept in hundredths of a millimetre, so 0.3 becomes 30.
    EXPECT_EQ(ticks[1]->lineWeight(), 30);
    EXPECT_EQ(GetQuorinTypeCode(ticks[1]->objectId()), kTick);

    // The first point of the main leader gives the direction of all branches.
    Run(L"NEW");
    settings.hostLeader = true;
    Place<qnEntPosPoint>(L"0,0\n100,0\n\n-50,100\n100,400", 1, kParallelBranch);
    // The main leader is still a polyline here; only the two branches are host leaders.
    EXPECT_THAT(Leader().front(), IsAt(-50, 100));
    EXPECT_EQ(Count<GcDbLeader>(), 2);
    // The leader is y = 2x + 200. The branch from 100,0 runs along -50,100 and meets it after two
    // such steps, at 0,200.
    EXPECT_THAT(Last<GcDbLeader>().vertices(), ElementsAre(IsAt(100, 0), IsAt(0, 200)));
}

TEST_F(PosMarks, APickedPointIsNeededAndEscPlacesNothing) {
    // A blank answer to the first prompt does not count as a point, so the command is still
    // waiting when Esc comes.
    Place<qnEntPosPoint>(L"\n", 1, kFanLine);
    Run(L":key Esc");
    Place<qnEntPosPoint>(L"5,5\n:key Esc", 1, kFanLine);
    // Counts entities of every kind, so a first leader or line left behind by the cancelled jig
    // would be noticed.
    EXPECT_EQ(Count(), 0);
}

TEST_F(PosMarks, TextPropertiesOfAMarkAndItsShelf) {
    Place(L"0,0\n1000,500", 100);
    const GcDbObjectId id = Mark().objectId();
    const double shelf = Width(L"12", 300);
    // Reuses TESTPOS, so each change is made inside a command. The values are copied into the
    // closure.
    const auto change = [&](int kind, PosPropertyValue value) {
        command = [=] { SetPosBlockProperty(kind, id, value); };
        Run(L"TESTPOS");
    };
    change(kPosTextHeight, 6.0);
    EXPECT_EQ(AttributeOf(Mark(), L"ПОЗИЦИЯ").height(), 600);
    // Doubling the height from 3 to 6 doubles the width of the text, and the shelf follows it.
    EXPECT_NEAR(Leader()[2].distanceTo(Leader()[1]), 2 * shelf, 1e-6);
    change(kPosUpperOffset, 2.0);
    // The offset of 2 at scale 100 puts the number 200 above the shelf at 500.
    EXPECT_THAT(AttributeOf(Mark(), L"ПОЗИЦИЯ").alignmentPoint(), IsAt(Mark().position().x, 700));
    // A negative scale is taken by its size, while zero is ignored and leaves the mark at 20.
    change(kPosScale, -20.0);
    EXPECT_EQ(Mark().scaleFactors().sx, 20);
    change(kPosScale, 0.0);
    EXPECT_EQ(Mark().scaleFactors().sx, 20);
    // The paper height of 6 set above is kept through the change of scale: 6 * 20 = 120.
    EXPECT_EQ(AttributeOf(Mark(), L"ПОЗИЦИЯ").height(), 120);
}

TEST_F(PosMarks, PickedTextsAndRowsNameThePosition) {
    const GcDbObjectId row = AddInsert(L"qnBlockST1-1-0", {}, {{L"ПОЗИЦИЯ", L"3"}});
    Do([&] {
        // The row is tied to a record with a name, so it can name the position by something other
        // than its own number 3.
        const int konstr = CreateKonstrRecord({.name = L"Каркас КР-1"});
        AddRequiredXDataToSpecAndPos(row, 0, konstr);
    });
    const GcDbObjectId text = Add<GcDbText>(GcGePoint3d(0, 20), L"  М-4 ");
    std::vector<std::wstring> lines;
    std::wstring konstr;
    // With both selected the text decides, and the spaces around it are trimmed.
    EXPECT_EQ(GetPosTextFromSelection({text, row}, lines, konstr), L"М-4");
    // The row alone gives the name of its record, not the 3 in its attribute, and the record's
    // number comes back as text in the last argument.
    EXPECT_EQ(GetPosTextFromSelection({row}, lines, konstr), L"Каркас КР-1");
    EXPECT_EQ(konstr, std::to_wstring(PosXData::Read(row).konstrNumber));
}

}  // namespace
}  // namespace tabulon
